#pragma once

#include "scenario/ClassBaseLevelIntro.h"

// The hero waits at the foot of the track with the camera above him, until the player taps.
class ClassIntroHeroStayDownCamUp : public ClassBaseLevelIntro {
    PX_BEHAVIOUR(ClassIntroHeroStayDownCamUp, ClassBaseLevelIntro)
public:
    void activate(ClassHeroGameAnimations* newHero) override;
};
