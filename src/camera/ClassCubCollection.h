#pragma once
#include "platform/scene/Behaviour.h"

// One section of the wall of background cubes, between its two markers.
class ClassCubCollection : public px::Behaviour {
    PX_BEHAVIOUR(ClassCubCollection, px::Behaviour)
public:
    float heightGlobal = 0.0f;
    float heightLocal = 0.0f;
    px::Handle<px::Object> pointUp;
    px::Handle<px::Object> pointDown;

    void awake() override;
    // From the markers; both stay 0 without them.
    void measure();
};
