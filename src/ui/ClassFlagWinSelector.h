#pragma once
#include "core/ClassBaseAnimation.h"

// A won flag with a lamp in the selector: shown or hidden, its lamp lit (animated) or dark; an
// unstable lamp keeps flickering where a stable one would settle.
class ClassFlagWinSelector : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassFlagWinSelector, ClassBaseAnimation)
public:
    bool isLampStability = false;

    void setMode(bool isActive, bool isLampOn, bool isLampStability_);
    void stopAnimate() override;
};
