#pragma once
#include "platform/scene/Behaviour.h"

// A placeholder model inside a template: it removes itself before the first frame.
class ClassTrubaModel : public px::Behaviour {
    PX_BEHAVIOUR(ClassTrubaModel, px::Behaviour)
public:
    void start() override;
};
