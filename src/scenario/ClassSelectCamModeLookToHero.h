#pragma once

#include "scenario/ClassBaseLevelFragment.h"

// A fragment that chooses the game camera's framing for the hero from five flags of scene data.
class ClassSelectCamModeLookToHero : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(ClassSelectCamModeLookToHero, ClassBaseLevelFragment)
public:
    bool isCamUp = false;
    bool isCamDown = false;
    bool isCamIntro = true;
    bool isCamIntroD = false;
    bool isCamIntroL = false;

    virtual void autoModeCamLookToHero(float addDopY);
};
