#pragma once
#include <vector>

#include "hero/ClassHeroTriggerAndColliders.h"

// The hero: animation player, idle animations, body, triggers, and the hub of his controllers.
// Its clips end with the animation events below.
class ClassHeroGameAnimations : public ClassHeroTriggerAndColliders {
    PX_BEHAVIOUR(ClassHeroGameAnimations, ClassHeroTriggerAndColliders)
public:
    using ClassBaseAnimation::playAnimate;

    px::Handle<px::Object> posCamLookToRoof;
    std::vector<px::Handle<px::Object>> arrCamsRacurs;
    glm::vec3 startPosForMoveDown{0.0f};
    px::Handle<px::Object> posForBarell;
    px::Handle<px::Object> posForBall;
    px::Handle<px::Object> golova;
    px::Handle<px::Object> startParent;
    px::Handle<px::Object> effectTouch;

    void start() override;
    void setStartParent();
    px::Object* getPosForCameraByName(const std::string& nameCamera) const;

    // Animation events.
    void onAnimHeroRed();
    void onAnimStopHeroRed();
    void onAnimStopHeadUp();
    void onAnimStopHeadWarmUp();
    void onAnimStopHeadLookOnPlayer();
    void onAminStopJumpHands();
    void onAnimEndOpenHands();
    void onAnimStopHandsCloseBeforeJump();
    void onStopAnimPoklon();
    void jump() {}
};
