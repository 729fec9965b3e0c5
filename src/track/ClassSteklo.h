#pragma once
#include "track/ClassTruba.h"

// A glass pipe, safe to hold. Its breaking comes with its hit action.
class ClassSteklo : public ClassTruba {
    PX_BEHAVIOUR(ClassSteklo, ClassTruba)
public:
    void start() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
};
