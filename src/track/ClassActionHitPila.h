#pragma once
#include "track/ClassBaseActionFromFishka.h"

// The saw action. So far it holds the flag the grab reads: the hero's hands are caught in a saw.
class ClassActionHitPila : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitPila, ClassBaseActionFromFishka)
public:
    bool isInPila = false;
};
