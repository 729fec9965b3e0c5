#pragma once
#include "scenario/ClassBaseLevelDirectionHero.h"

// A climb up a tower of fixed height: it ends when the hero grabs concrete near the top, or
// rises above it (the hero is then held at the top). With isTestTOUCHTop it ends on the
// top-touch event instead.
class ClassUpDirectionHero : public ClassBaseLevelDirectionHero {
    PX_BEHAVIOUR(ClassUpDirectionHero, ClassBaseLevelDirectionHero)
public:
    // A grab higher than this below the track's height reaches the top.
    static constexpr float kGrabBelowTop = 6.0f;
    // Rising this far above the track's height reaches it too.
    static constexpr float kRiseAboveTop = 2.0f;

    bool isTestTOUCHTop = false;

    void activate(ClassHeroGameAnimations* newHero) override;
    void camComesToHero() override;
    void onDestroy() override;

    void HERO_TOUCH_TOP(px::Behaviour* sender);
    void HERO_HIT_BETON(px::Behaviour* sender);

private:
    px::Routine heightWatch();
};
