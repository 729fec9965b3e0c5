#pragma once
#include "core/ClassBaseAnimation.h"

// A one-shot effect: its clip calls stopAnimate at the end, and the object removes itself.
class ClassAnimDestroyOnEnd : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassAnimDestroyOnEnd, ClassBaseAnimation)
public:
    void start() override;
    void stopAnimate() override;
};
