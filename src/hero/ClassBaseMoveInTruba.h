#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"

// Something that runs up and down inside its pipe (its parent), between two heights, turning
// round at each end.
class ClassBaseMoveInTruba : public px::Behaviour {
    PX_BEHAVIOUR(ClassBaseMoveInTruba, px::Behaviour)
public:
    // How far inside the pipe's ends the turns are.
    static constexpr float kEndMargin = 0.65f;

    glm::vec2 yLimits{0.0f};  // lowest and highest world height
    float speed = 0.0f;       // world units per fixed step
    float tempSpeed = 0.0f;   // the speed to resume with
    int cours = 1;

    void start() override;
    void fixedUpdate() override;
    void startMove(const glm::vec2& limits, float newSpeed);
    void setStopMove();
    void setContinueMove();
};
