#pragma once
#include <glm/vec3.hpp>

#include "core/ClassBaseAnimation.h"
#include "platform/scene/Callback.h"

// The rig that carries the level camera: the camera's shakes move it, and a finale turns it
// round. Its clip ends with endMove, after which the rig turns slowly for ever.
class ClassCameraRotate : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassCameraRotate, ClassBaseAnimation)
public:
    using callback = px::Callback;

    static ClassCameraRotate* CameraRotate;

    px::Handle<px::Object> cam;
    glm::vec3 startRotate{0.0f};
    float speedRotate = 0.1f;  // degrees a frame
    int cours = 1;
    callback action;

    void awake() override;
    void onDestroy() override;

    // Animation events. endMove starts the endless turn (once: a second call keeps the one
    // running); the others do nothing.
    void endMove();
    void startRotateArround() {}
    void rotateToStartPos() {}
    void ddd() {}

private:
    px::Routine turnForEver();

    px::RoutineId turning_ = 0;
};
