#pragma once
#include "platform/scene/Behaviour.h"

namespace px {
class ParticleSystem;
}

// Rain over an upright tower from some level on, starting after a random pause.
class ClassRainEffect : public px::Behaviour {
    PX_BEHAVIOUR(ClassRainEffect, px::Behaviour)
public:
    int minNumLevelToShow = 0;
    px::Handle<px::ParticleSystem> effect;
    bool isFirstWas = false;

    // Stops falling rain; otherwise starts it after a pause when the tower stands upright and
    // the level is far enough on.
    void testActivate(int numLevel, float angel);
    void stop();
    void startRain();
    bool isRaining() const;
};
