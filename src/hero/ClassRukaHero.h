#pragma once
#include "hero/ClassPartHero.h"

namespace px {
class ParticleSystem;
}

// An arm of the hero: its hand, the forearm that a saw can break off, and the sparks a red pipe
// strikes from it.
class ClassRukaHero : public ClassPartHero {
    PX_BEHAVIOUR(ClassRukaHero, ClassPartHero)
public:
    px::Handle<px::Object> kist;
    px::Handle<px::Object> rukaDown;
    px::Handle<px::ParticleSystem> sparksEffect;

    // The forearm comes off: it gets a body of its own and flies away under "heroOsk".
    void breakFromPila();
    void setSparksEffectFromRed(bool isActivate);
    void setSparksEffectFromWhite(bool isActivate);
};
