#pragma once
#include "track/ClassBaseActionFromFishka.h"

// The helicopter action. So far it holds the flag the release reads: a helicopter carries the hero.
class ClassActionHitVertolet : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitVertolet, ClassBaseActionFromFishka)
public:
    bool isActivate = false;
};
