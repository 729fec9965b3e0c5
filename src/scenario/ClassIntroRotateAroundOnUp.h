#pragma once

#include "scenario/ClassIntroRotateAround.h"

// The turning intro with the hero hanging at the top of the track; the turning scenery keeps
// its place beside him.
class ClassIntroRotateAroundOnUp : public ClassIntroRotateAround {
    PX_BEHAVIOUR(ClassIntroRotateAroundOnUp, ClassIntroRotateAround)
public:
    static constexpr float kAboveTrack = 2.0f;

    void activate(ClassHeroGameAnimations* newHero) override;
};
