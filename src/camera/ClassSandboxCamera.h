#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

// The sandbox's camera: it follows the height of its target smoothly and looks at it from a
// fixed offset. (The game camera, with its moves and angles, is another matter.)
class ClassSandboxCamera : public px::Behaviour {
    PX_BEHAVIOUR(ClassSandboxCamera, px::Behaviour)
public:
    px::Handle<px::Object> target;
    glm::vec3 offset{4.0f, 1.5f, 9.0f};
    glm::vec3 lookOffset{-0.5f, 0.5f, 0.0f};
    // How quickly the height catches up, per second (a frame-rate independent smoothing).
    float followSpeed = 4.0f;

    void start() override;
    void lateUpdate() override;

private:
    float height_ = 0.0f;
};
