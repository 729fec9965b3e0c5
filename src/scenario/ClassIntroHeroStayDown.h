#pragma once

#include "scenario/ClassBaseLevelIntro.h"

// The hero waits at the foot of the track, idling, until the player taps.
class ClassIntroHeroStayDown : public ClassBaseLevelIntro {
    PX_BEHAVIOUR(ClassIntroHeroStayDown, ClassBaseLevelIntro)
public:
    void activate(ClassHeroGameAnimations* newHero) override;
};
