#pragma once
#include "track/ClassTruba.h"

// A spring pipe: safe to hold, grabbed before any other kind in reach. Its launch comes
// with its hit action.
class ClassPruzhina : public ClassTruba {
    PX_BEHAVIOUR(ClassPruzhina, ClassTruba)
public:
    void start() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
};
