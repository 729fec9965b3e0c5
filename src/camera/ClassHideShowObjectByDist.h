#pragma once
#include "platform/scene/Behaviour.h"

// Shows an object only while it is nearer than distLimit to its target.
class ClassHideShowObjectByDist : public px::Behaviour {
    PX_BEHAVIOUR(ClassHideShowObjectByDist, px::Behaviour)
public:
    px::Handle<px::Object> objectHideShow;
    float distLimit = 75.0f;
    px::Handle<px::Object> targetToLook;

    void fixedUpdate() override;
};
