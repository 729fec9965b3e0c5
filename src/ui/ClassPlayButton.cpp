/*
 * Locks the button on start and leaves the unlocking to a delay; both go through the override of
 * setInteractable, so the animation stops and resumes together with the button.
 */
#include "ui/ClassPlayButton.h"

#include "core/ClassDelay.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassPlayButton) {}

void ClassPlayButton::start() {
    Super::start();
    setInteractable(false);
    ClassDelay::delayFramesCallBack(this, kStepsLocked, {this, &ClassPlayButton::unlock});
}

void ClassPlayButton::unlock() {
    setInteractable(true);
}

void ClassPlayButton::setInteractable(bool isActive) {
    Super::setInteractable(isActive);
    if (px::Animator* animator = getBehaviour<px::Animator>())
        animator->setSpeed(isActive ? 1.0f : 0.0f);
}
