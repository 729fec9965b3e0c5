#pragma once
#include "platform/scene/Behaviour.h"

// A trigger volume that destroys whatever enters it (the object of the collider that entered).
class ClassTriggerEnterDestroy : public px::Behaviour {
    PX_BEHAVIOUR(ClassTriggerEnterDestroy, px::Behaviour)
public:
    void onTriggerEnter(px::Collider& other) override;
};
