/*
 * Plays the bomb death in two stages: waitTest settles the outcome, and breakFromBomb, called by
 * name after the delay, shakes the camera and breaks the hero apart.
 */
#include "track/ClassActionHitBomb.h"

#include <string>

#include "camera/ClassCamera.h"
#include "core/ClassSound.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "track/ClassActionProtector.h"

PX_REGISTER(ClassActionHitBomb) {
    PX_OP(breakFromBomb);
}

void ClassActionHitBomb::startAction() {
    startWaitTest();
}

void ClassActionHitBomb::startWaitTest() {
    startRoutine(waitTest());
}

px::Routine ClassActionHitBomb::waitTest() {
    co_await px::nextFixedStep();
    // Tested before isOpen, and it leaves the action open, so a later bomb can still kill.
    if (ClassActionProtector* shield = shieldOn()) {
        shield->qFlashAndStop();
        co_return;
    }
    if (!isOpen)
        co_return;
    // Closed before the delay starts, so another bomb touched within that half second cannot begin
    // a second death.
    isOpen = false;
    ClassSound::InitAndPlay("onBrown", 0.6f, true, false, 0);
    if (ClassHeroGameAnimations* h = getHero())
        h->playAnimate(std::string("Ispug"));
    heroWillFail("ClassBomb");
    invoke("breakFromBomb", kSecondsToBreak);
}

void ClassActionHitBomb::breakFromBomb() {
    ClassSound::InitAndPlay("udushenieKor", 0.6f, true, false, 0);
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->startShock();
    breakHeroAtReach(0.0f);
}
