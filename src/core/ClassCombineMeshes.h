#pragma once
#include "platform/scene/Behaviour.h"

// Once, before the first frame: every mesh under its object (its own included) is merged into
// one mesh drawn by its own renderer with its first material; the merged objects are switched
// off and the behaviour removes itself. Many small static parts then cost one draw.
class ClassCombineMeshes : public px::Behaviour {
    PX_BEHAVIOUR(ClassCombineMeshes, px::Behaviour)
public:
    void start() override;
};
