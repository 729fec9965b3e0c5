#pragma once
#include "scenario/ClassBaseLevelDirectionHero.h"

// A climb up to the top-touch volume of a tower: the camera flies to the hero first, and the
// hero's arrival at the top ends the climb.
class ClassToUpMoveMode_touch : public ClassBaseLevelDirectionHero {
    PX_BEHAVIOUR(ClassToUpMoveMode_touch, ClassBaseLevelDirectionHero)
public:
    void activate(ClassHeroGameAnimations* newHero) override;
    void camComesToHero() override;
    void onDestroy() override;

    void HERO_TOUCH_TOP(px::Behaviour* sender);
};
