#pragma once
#include "core/ClassBaseAnimation.h"

// The reactor's light: still until the reactor starts, then it plays.
class ClassBlueLightEffect : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassBlueLightEffect, ClassBaseAnimation)
public:
    void start() override;
    void onDestroy() override;
    void REACTOR_ACTIVATED(px::Behaviour* arg);
};
