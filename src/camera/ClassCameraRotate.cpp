/*
 * Publishes the camera rig through a static pointer and, once endMove is called, turns it a small
 * step each frame without end.
 */
#include "camera/ClassCameraRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Object.h"

ClassCameraRotate* ClassCameraRotate::CameraRotate = nullptr;

PX_REGISTER(ClassCameraRotate) {
    PX_FIELD(cam);
    PX_FIELD(startRotate);
    PX_FIELD(speedRotate);
    PX_FIELD(cours);
    PX_OP(endMove);
    PX_OP(startRotateArround);
    PX_OP(rotateToStartPos);
    PX_OP(ddd);
}

void ClassCameraRotate::awake() {
    Super::awake();
    CameraRotate = this;
}

void ClassCameraRotate::onDestroy() {
    if (CameraRotate == this)
        CameraRotate = nullptr;
    Super::onDestroy();
}

void ClassCameraRotate::endMove() {
    // The id is not reset afterwards, so one routine at most runs; a second would double the
    // speed.
    if (!turning_)
        turning_ = startRoutine(turnForEver());
}

// About the rig's own vertical axis, at the end of every frame.
px::Routine ClassCameraRotate::turnForEver() {
    for (;;) {
        co_await px::endOfFrame();
        px::Object* rig = object();
        // The step is per frame, not per second: 0.1 degrees at 60 frames a second makes 6 degrees
        // a second.
        rig->setLocalRotation(rig->localRotation() *
                              glm::angleAxis(glm::radians(speedRotate), glm::vec3(0, 1, 0)));
    }
}
