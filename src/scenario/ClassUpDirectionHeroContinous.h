#pragma once
#include "scenario/ClassBaseLevelDirectionHero.h"

// A climb up a tower with no fixed end: it ends when the star above the track is taken, or,
// on a level without one, when the hero rises well above the track's height.
class ClassUpDirectionHeroContinous : public ClassBaseLevelDirectionHero {
    PX_BEHAVIOUR(ClassUpDirectionHeroContinous, ClassBaseLevelDirectionHero)
public:
    static constexpr float kRiseAboveTop = 8.0f;

    float durationCam = 1.0f;
    float yTop = 0.0f;

    void activate(ClassHeroGameAnimations* newHero) override;
    void camComesToHero() override;
    void onDestroy() override;

    void STAR_ON_UP_TAKED(px::Behaviour* sender);

private:
    bool isStarAboveTrack() const;
    px::Routine heightWatch();
};
