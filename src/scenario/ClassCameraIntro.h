#pragma once
#include <glm/vec3.hpp>

#include "platform/tween/TweenRef.h"
#include "scenario/ClassBaseLevelIntro.h"

// A slow swinging view of the house in daylight by the intro's own camera, until the player
// taps; then the camera flies to the game camera's place and hands over. The start and end
// poses of the swing are in the parent's space, so the intro fits any track of the column.
class ClassCameraIntro : public ClassBaseLevelIntro {
    PX_BEHAVIOUR(ClassCameraIntro, ClassBaseLevelIntro)
public:
    float speedMoveToGamePlace = 1.0f;
    float pauseStartRotateToGamePlace = 0.5f;
    glm::vec3 endStepPosition{0.0f};
    glm::vec3 endStepRotate{0.0f};
    glm::vec3 startStepRotate{0.0f};
    glm::vec3 startStepPosition{0.0f};
    float durationStep = 10.0f;
    px::Handle<px::Object> cameraGamePlace;
    px::Handle<px::Object> myCam;
    int coursStep = 1;

    void awake() override;
    void activate(ClassHeroGameAnimations* newHero) override;
    void camMoveToHero_OVERPLAY(px::Behaviour* e) override;

private:
    void arrivedAtGamePlace();
    px::TweenRef swingMove_;
    px::TweenRef swingTurn_;
    bool isReturning_ = false;
};
