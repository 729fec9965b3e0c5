#pragma once
#include "platform/scene/Behaviour.h"

// The magnet's field: it rides at the height of its target (the hero) for timeLive fixed steps,
// then posts MAGNIT_PLAY_OVER and goes. It goes at once when the target is gone.
class ClassMagnitSphere : public px::Behaviour {
    PX_BEHAVIOUR(ClassMagnitSphere, px::Behaviour)
public:
    int timeLive = 100;
    int countSteps = 0;
    px::Handle<px::Object> target;

    void activate(px::Object* targetObject);
    void fixedUpdate() override;
};
