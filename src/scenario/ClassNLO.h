#pragma once

#include "scenario/ClassBaseLevelFragment.h"

class ClassSound;

// The UFO on the top of the track: it sparks free of its mount, and the camera spins once
// round the tower with the background carried along.
class ClassNLO : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(ClassNLO, ClassBaseLevelFragment)
public:
    static constexpr float kAboveTrack = 4.150432f + 0.65f;
    static constexpr float kHalfSpin = 1.0f;

    float pauseBeforeStart = 0.0f;
    float durationMove = 0.0f;
    px::Handle<px::Object> objectForSend;
    px::Handle<px::Object> kreplenie;
    px::Handle<px::Object> effect;
    px::Handle<ClassSound> soundElectro;
    px::Handle<px::Object> transformFon;
    px::Handle<px::Object> transformFonParent;

    void start() override;
    void activate(ClassHeroGameAnimations* newHero) override;

private:
    void secondHalf();
    void spinOver();
};
