/*
 * Switches a flag on or off and starts or stops its lamp animation.
 */
#include "ui/ClassFlagWinSelector.h"

#include "platform/scene/Object.h"

PX_REGISTER(ClassFlagWinSelector) {
    PX_FIELD(isLampStability);
    PX_OP(stopAnimate);
}

void ClassFlagWinSelector::setMode(bool isActive, bool isLampOn, bool isLampStability_) {
    isLampStability = isLampStability_;
    object()->setActive(isActive);
    if (!isActive)
        return;
    if (isLampOn)
        playAnimate(1.0f);
    else
        ClassBaseAnimation::stopAnimate();
}

void ClassFlagWinSelector::stopAnimate() {
    if (isLampStability)
        ClassBaseAnimation::stopAnimate();
}
