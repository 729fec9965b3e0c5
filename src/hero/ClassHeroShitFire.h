#pragma once
#include "core/ClassBaseAnimation.h"

// The hero's fire shield: a bubble round him that the flames hit instead of him. It takes
// kStepsToBreak fixed steps of flame (steps without flame do not count), shows its damage after
// kStepsToDamage, then blinks for kFlashSteps steps and breaks (FIRE_PROTECTOR_BREAKED).
class ClassHeroShitFire : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassHeroShitFire, ClassBaseAnimation)
public:
    using ClassBaseAnimation::playAnimate;
    static constexpr int kStepsToDamage = 10;
    static constexpr int kStepsToBreak = 20;
    static constexpr int kFlashSteps = 80;

    bool isInEffect = false;
    bool isStartFlash = false;
    bool isActive = false;
    int timeInEffectForDamage = 0;
    int timeInEffectForBrerak = 0;
    int timeFlashBreak = 0;
    px::Handle<px::Object> image;

    void start() override;
    void activate();
    void deactivate();
    // A flame touches the shield in this fixed step.
    void effectAction();
    void qFlashAndStop();
    void fixedUpdate() override;

private:
    void countFlame();
    void blink();
};
