#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRef.h"

// Turns its object to and fro between two authored poses for ever: first to minRotate, then
// to maxRotate and back, until the prize show stops it.
class ClassCameraRotateInMenu : public px::Behaviour {
    PX_BEHAVIOUR(ClassCameraRotateInMenu, px::Behaviour)
public:
    glm::vec3 maxRotate{0.0f};
    glm::vec3 minRotate{0.0f};
    glm::vec3 middleRotate{0.0f};
    float duration = 1.0f;
    px::Ease easeEnum = px::Ease::Linear;

    void start() override;
    void stopAction();

private:
    void swingForEver();

    px::TweenRef first_;
    px::TweenRef swing_;
};
