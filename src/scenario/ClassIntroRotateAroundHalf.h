#pragma once
#include <glm/vec3.hpp>

#include "platform/tween/TweenRef.h"
#include "scenario/ClassBaseLevelIntro.h"

// The intro camera swings the scenery between two turns until the player taps; then the
// scenery turns back, the intro camera glides to the game camera's place and hands over.
class ClassIntroRotateAroundHalf : public ClassBaseLevelIntro {
    PX_BEHAVIOUR(ClassIntroRotateAroundHalf, ClassBaseLevelIntro)
public:
    glm::vec3 endRotate{0.0f};
    float speedRotate = 15.0f;
    float speedMoveToGamePos = 1.0f;
    px::Handle<px::Object> transformGamePlace;
    px::Handle<px::Object> transformIntroPlace;
    glm::vec3 startRotate{0.0f};

    void activate(ClassHeroGameAnimations* newHero) override;
    void camMoveToHero_OVERPLAY(px::Behaviour* e) override;

private:
    void arrivedAtGamePlace();
    px::TweenRef swing_;
    bool isReturning_ = false;
};
