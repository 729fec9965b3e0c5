/*
 * Waits three fixed steps after start, then plays the animation from a random whole frame between
 * zero and its length.
 */
#include "ui/ClassBuildHouseInSelector.h"

#include "core/ClassDelay.h"
#include "platform/scene/Random.h"

PX_REGISTER(ClassBuildHouseInSelector) {}

void ClassBuildHouseInSelector::start() {
    ClassBaseAnimation::start();
    ClassDelay::delayFramesCallBack(this, kStepsBeforeStart,
                                    {this, &ClassBuildHouseInSelector::startAtRandomFrame});
}

void ClassBuildHouseInSelector::startAtRandomFrame() {
    const float length = getAnimLengh(kAnim);
    // Halves go to the even frame: a draw of 2.5 gives 2, and 3.5 gives 4.
    const int frame = px::roundHalfEven(px::Random::gameplay().range(0.0f, length));
    gotoAndPlay(kAnim, frame);
}
