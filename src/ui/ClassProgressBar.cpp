/*
 * Fills the bar from 0 to 100 in a routine that reads speedScroll anew each step, so a press or
 * release takes effect mid-run. At a speed of 1 that takes 100 steps, or 25 when held throughout.
 */
#include "ui/ClassProgressBar.h"

#include <algorithm>

#include "platform/scene/Routine.h"
#include "platform/ui/UIImage.h"

PX_REGISTER(ClassProgressBar) {
    PX_FIELD(progressLine);
    PX_FIELD(speedScroll);
    PX_FIELD(currentValue);
}

void ClassProgressBar::startScroll_0_100(callback action_) {
    action = std::move(action_);
    startRoutine(scroll());
}

void ClassProgressBar::stopScroll() {
    // The stored callback does not run, and the bar stays where it was.
    stopAllRoutines();
}

px::Routine ClassProgressBar::scroll() {
    currentValue = 0.0f;
    while (currentValue < 100.0f) {
        currentValue = std::clamp(currentValue + speedScroll, 0.0f, 100.0f);
        if (px::UIImage* line = progressLine.get())
            line->fillAmount = currentValue * 0.01f;
        co_await px::nextFixedStep();
    }
    action();
}

void ClassProgressBar::onPointerDown(const px::PointerEvent&) {
    // Only a release that follows a press slows it again, so the speed always returns to what
    // it was.
    if (isHeld_)
        return;
    isHeld_ = true;
    speedScroll *= kHoldSpeedUp;
}

void ClassProgressBar::onPointerUp(const px::PointerEvent&) {
    if (!isHeld_)
        return;
    isHeld_ = false;
    speedScroll /= kHoldSpeedUp;
}
