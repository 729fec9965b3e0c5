#pragma once
#include "platform/scene/Behaviour.h"

// The house selector, as far as the drag sensor needs it: the lock on its controls and how far
// the current touch has dragged. (The selector itself grows here.)
class ClassHousesController : public px::Behaviour {
    PX_BEHAVIOUR(ClassHousesController, px::Behaviour)
public:
    bool isLockControl = false;   // while set, taps on houses are ignored
    float maxDistDragCam = 0.0f;  // longest drag of the current touch, in pixels

    // A new touch began.
    void clearDist();
    // The touch is now distMouseMove pixels from where it was pressed.
    void mouseDraging(float distMouseMove);
};
