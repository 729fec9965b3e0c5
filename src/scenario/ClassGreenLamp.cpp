/*
 * Turns each stop of the animation into a new play of the loop.
 */
#include "scenario/ClassGreenLamp.h"

const std::string ClassGreenLamp::kLoop = "greenLampLoop";

PX_REGISTER(ClassGreenLamp) {}

void ClassGreenLamp::start() {
    ClassBaseAnimation::start();
    // The base version is named on purpose: the override below would start the loop here.
    ClassBaseAnimation::stopAnimate();
}

void ClassGreenLamp::stopAnimate() {
    playAnimate(kLoop);
}
