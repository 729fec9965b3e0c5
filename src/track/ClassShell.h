#pragma once
#include "track/ClassBaseTakeFishka.h"

// A shield item: taking it puts the hand shield on the hero; the shield items of the track go
// while he wears it.
class ClassShell : public ClassBaseTakeFishka {
    PX_BEHAVIOUR(ClassShell, ClassBaseTakeFishka)
public:
    void heroTouched(ClassHeroGameAnimations* hero, px::Object* who) override;
};
