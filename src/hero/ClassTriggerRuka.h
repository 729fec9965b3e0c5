#pragma once
#include "platform/scene/Behaviour.h"

// A marker on the hand's trigger; it only notes in the log what enters it.
class ClassTriggerRuka : public px::Behaviour {
    PX_BEHAVIOUR(ClassTriggerRuka, px::Behaviour)
public:
    void onTriggerEnter(px::Collider& other) override;
};
