#pragma once
#include "track/ClassTruba.h"

// A spring pipe: safe to hold, grabbed before any other kind in reach; letting go launches the
// hero with the track's spring force into a long flight (the spring action).
class ClassPruzhina : public ClassTruba {
    PX_BEHAVIOUR(ClassPruzhina, ClassTruba)
public:
    void start() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
};
