#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

class ClassCubFon;

// One section of the wall of background cubes, between its two markers. It drifts its cubes on
// each fixed step while it is shown: each cube joins the section's list while it is enabled
// and active, so the walk meets only cubes that move.
class ClassCubCollection : public px::Behaviour {
    PX_BEHAVIOUR(ClassCubCollection, px::Behaviour)
public:
    float heightGlobal = 0.0f;
    float heightLocal = 0.0f;
    px::Handle<px::Object> pointUp;
    px::Handle<px::Object> pointDown;

    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;
    // Called by the cubes as they are enabled and disabled.
    void join(ClassCubFon& cube);
    void leave(ClassCubFon& cube);
    size_t drifting() const { return cubes_.list.size(); }
    // From the markers; both stay 0 without them.
    void measure();

private:
    // Each cube in it knows its place. A copy (a clone of the section) starts empty: its own
    // cubes join it.
    struct Cubes {
        std::vector<ClassCubFon*> list;
        Cubes() = default;
        Cubes(const Cubes&) {}
        Cubes& operator=(const Cubes&) { return *this; }
    };
    Cubes cubes_;
};
