/*
 * Runs the base start first, then stops any animation it began.
 */
#include "camera/ClassEffectTouch.h"

PX_REGISTER(ClassEffectTouch) {}

void ClassEffectTouch::start() {
    Super::start();
    Super::stopAnimate();
}
