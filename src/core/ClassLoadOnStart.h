#pragma once
#include "platform/scene/Behaviour.h"

// Shows a group of objects when the scene starts (so they wake and set themselves up) and hides
// the group again a few fixed steps later.
class ClassLoadOnStart : public px::Behaviour {
    PX_BEHAVIOUR(ClassLoadOnStart, px::Behaviour)
public:
    int countFrame = 1;  // fixed steps before the group hides

    void awake() override;
    void start() override;

private:
    px::Routine hideAfterSteps();
};
