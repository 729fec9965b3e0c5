#pragma once
#include "track/ClassBaseActionFromFishka.h"

// The first-aid kit: the hero's burns are mended (his colours back to normal, the red count at
// 0, the flame forgotten) and STAR_TAKED goes out.
class ClassActionHitStar : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitStar, ClassBaseActionFromFishka)
public:
    void startAction();
};
