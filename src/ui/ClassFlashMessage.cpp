/*
 * Runs the banner through two animations with a hold between them: show() starts the first,
 * stopOnShow() begins the hold, and stopOnHide() switches the object off.
 */
#include "ui/ClassFlashMessage.h"

#include "core/ClassDelay.h"
#include "core/ClassSound.h"
#include "core/ClassSoundManager.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassFlashMessage) {
    PX_FIELD(startPos);
    PX_FIELD(endPos);
    PX_FIELD(textMessage);
    PX_FIELD(durationMove);
    PX_FIELD(overshot);
    PX_OP(show);
    PX_OP(stopOnShow);
    PX_OP(stopOnHide);
}

void ClassFlashMessage::show() {
    object()->setActive(true);
    playAnimate(std::string("rwert"));
}

void ClassFlashMessage::stopOnShow() {
    stopAnimate();
    // The sound is optional: without a manager or a track name the hold of 90 frames still runs.
    if (ClassSoundManager::GetI && !ClassSoundManager::GetI->bonusTrack.empty())
        ClassSound::InitAndPlay(ClassSoundManager::GetI->bonusTrack, 1.0f, true, false, 0);
    ClassDelay::delayFramesCallBack(this, kHoldSteps, {this, &ClassFlashMessage::playHide});
}

void ClassFlashMessage::playHide() {
    playAnimate(std::string("hide"));
}

void ClassFlashMessage::stopOnHide() {
    stopAnimate();
    object()->setActive(false);
}
