/*
 * Polls for a loaded advert: testAdActive unlocks the button and stops polling when there is one,
 * otherwise it locks the button and books itself again. Unlocking also starts the attention pulse,
 * which a click ends.
 */
#include "ui/ClassButtonSeeAndToContinue.h"

#include "core/ClassDelay.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "services/ClassAdMob.h"
#include "services/ClassAdMobeReward.h"

PX_REGISTER(ClassButtonSeeAndToContinue) {
    PX_OP(testAdActive);
}

void ClassButtonSeeAndToContinue::start() {
    Super::start();
    testAdActive();
}

bool ClassButtonSeeAndToContinue::isAdLoaded() {
    const ClassAdMob* service = ClassAdMob::GetI();
    const ClassAdMobeReward* holder = service ? service->adMobeReward.get() : nullptr;
    // A missing service or advert holder counts as no advert, so the button stays locked and the
    // polling goes on.
    return holder && holder->isRewardedAdLoaded();
}

void ClassButtonSeeAndToContinue::testAdActive() {
    pendingTest_ = {};
    if (isLockedForGood_)
        return;
    if (isAdLoaded()) {
        setInteractable(true);
        return;
    }
    setInteractable(false);
    pendingTest_ = ClassDelay::delaySecondCallBack(
        this, kTestEverySeconds, {this, &ClassButtonSeeAndToContinue::testAdActive});
}

void ClassButtonSeeAndToContinue::setInteractable(bool isActive) {
    Super::setInteractable(isActive);
    if (isActive)
        setFlashByScale();
}

void ClassButtonSeeAndToContinue::setLock() {
    // Stopping the booked test is not enough: testAdActive can also be called from scene data, and
    // this flag makes it return before it could unlock the button.
    isLockedForGood_ = true;
    if (pendingTest_ != px::RoutineId{})
        stopRoutine(pendingTest_);
    pendingTest_ = {};
    setInteractable(false);
}

void ClassButtonSeeAndToContinue::clickHapened() {
    Super::clickHapened();
    px::Tweens::kill(object());
}
