#pragma once
#include "track/ClassBaseTakeFishka.h"

// A star lying on a pipe: taking it puts one star into the wallet, and the star is gone.
class ClassStar : public ClassBaseTakeFishka {
    PX_BEHAVIOUR(ClassStar, ClassBaseTakeFishka)
public:
    void heroTouched(ClassHeroGameAnimations* hero, px::Object* who) override;
};
