#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

// The sandbox's camera: it follows the height of its target smoothly and looks at it from a
// fixed offset. Smoothing lags behind a fast target, so the lag is bounded: however fast the
// hero falls or flies, he stays at most maxBelow under the followed height and maxAbove over it,
// which keeps him inside the frame. (The game camera, with its moves and
// angles, is another matter.)
class ClassSandboxCamera : public px::Behaviour {
    PX_BEHAVIOUR(ClassSandboxCamera, px::Behaviour)
public:
    px::Handle<px::Object> target;
    glm::vec3 offset{4.0f, 1.5f, 9.0f};
    glm::vec3 lookOffset{-0.5f, 0.5f, 0.0f};
    // How quickly the height catches up, per second (a frame-rate independent smoothing).
    float followSpeed = 4.0f;
    // How far the target may be below and above the followed height, in world units.
    float maxBelow = 1.5f;
    float maxAbove = 5.0f;

    // The followed height after one frame: the smoothed step toward targetY (blend of the way),
    // then held within the lags.
    static float follow(float height, float targetY, float blend, float maxBelow, float maxAbove);

    void start() override;
    void lateUpdate() override;

private:
    float height_ = 0.0f;
};
