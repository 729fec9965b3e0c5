#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassCubFon;

// One section of the wall of background cubes, between its two markers. It drifts its cubes on
// each fixed step while it is shown.
class ClassCubCollection : public px::Behaviour {
    PX_BEHAVIOUR(ClassCubCollection, px::Behaviour)
public:
    float heightGlobal = 0.0f;
    float heightLocal = 0.0f;
    px::Handle<px::Object> pointUp;
    px::Handle<px::Object> pointDown;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    // From the markers; both stay 0 without them.
    void measure();

private:
    std::vector<px::Handle<ClassCubFon>> cubes_;  // found once: a section's cubes stay its own
};
