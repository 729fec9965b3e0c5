#pragma once
#include "track/ClassBaseActionFromFishka.h"

// The cockroach action. So far it holds the flag the tap control clears: a cockroach was hit during
// this grab.
class ClassActionHitTarakan : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitTarakan, ClassBaseActionFromFishka)
public:
    bool isHitTarakan = false;
};
