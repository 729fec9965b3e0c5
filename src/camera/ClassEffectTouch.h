#pragma once
#include "core/ClassBaseAnimation.h"

// A touch effect whose owner plays it: it only stands still at first.
class ClassEffectTouch : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassEffectTouch, ClassBaseAnimation)
public:
    void start() override;
};
