#pragma once
#include "track/ClassTruba.h"

// The finish pipe on top of a tower: safe to hold; grabbing it announces the finish
// (HERO_HIT_FINISHTRUBA) and holds the hero like concrete.
class ClassFinish : public ClassTruba {
    PX_BEHAVIOUR(ClassFinish, ClassTruba)
public:
    void start() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
};
