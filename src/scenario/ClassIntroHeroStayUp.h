#pragma once

#include "scenario/ClassBaseLevelIntro.h"

// The hero starts at the top of the track, hanging by his hands, with the camera on him at
// once, until the player taps.
class ClassIntroHeroStayUp : public ClassBaseLevelIntro {
    PX_BEHAVIOUR(ClassIntroHeroStayUp, ClassBaseLevelIntro)
public:
    static constexpr float kAboveTrack = 2.0f;

    void activate(ClassHeroGameAnimations* newHero) override;
};
