#pragma once

#include "core/ClassBaseAnimation.h"

// A green lamp that, once started, blinks for ever: every end of its clip starts it again.
class ClassGreenLamp : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassGreenLamp, ClassBaseAnimation)
public:
    static const std::string kLoop;

    void start() override;
    void stopAnimate() override;
};
