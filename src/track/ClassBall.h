#pragma once
#include <glm/vec3.hpp>

#include "core/ClassBaseAnimation.h"

// A ball that follows the hero: it is born at a place (moving there and growing from nothing in
// kBirthSeconds), then pulses and follows its target smoothly (the hero's ball point when it has
// none).
class ClassBall : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassBall, ClassBaseAnimation)
public:
    using ClassBaseAnimation::playAnimate;
    static constexpr float kBirthSeconds = 1.0f;
    static constexpr float kFollowSmoothing = 5.0f;

    px::Handle<px::Object> target;
    float smoothing = 0.0f;
    bool isReady = false;

    void startBirth(const glm::vec3& posGo);
    void onBorn();
    void fixedUpdate() override;

private:
    px::Object* followed();
};
