#pragma once
#include "platform/scene/Behaviour.h"

// The version text: "v" and the application's version.
class ClassGameVersion : public px::Behaviour {
    PX_BEHAVIOUR(ClassGameVersion, px::Behaviour)
public:
    void start() override;
};
