#pragma once

#include "platform/tween/TweenRef.h"
#include "scenario/ClassBaseLevelIntro.h"

// The intro camera (the first child) tours the track along the other children, back and forth,
// until the player taps; then it flies to the game camera's place and hands over.
class ClassIntroTrackViwe : public ClassBaseLevelIntro {
    PX_BEHAVIOUR(ClassIntroTrackViwe, ClassBaseLevelIntro)
public:
    int curTargetInd = 2;
    int cours = 1;
    px::Handle<px::Object> cameraMove;
    px::Handle<px::Object> target;
    float speedMove = 10.0f;
    px::Handle<px::Object> cameraGamePlace;
    float speedMoveToGamePlace = 1.0f;
    float pauseStartRotateToGamePlace = 0.5f;

    void awake() override;
    void activate(ClassHeroGameAnimations* newHero) override;
    void camMoveToHero_OVERPLAY(px::Behaviour* e) override;

    // The waypoint after the current one: on to the last, back to the first, and on again.
    void nextTarget();

private:
    void flyToTarget();
    void arrivedAtTarget();
    void arrivedAtGamePlace();
    px::TweenRef move_;
    px::TweenRef turn_;
    bool isReturning_ = false;
};
