/*
 * Drives the hero's hands from the tap events. A press goes through tapDown() to
 * startCloseHands(), which closes the hands and starts the trigger test; a lift goes through
 * tapUp(), which makes the hit action jump, opens the hands or leaves a grabbed pipe to its
 * action. Opening ends in openHandsHappened(), which releases the body and posts HERO_HANDS_UP.
 * While isHandsClose is set new presses are ignored, and isHeroOnStartLevelWithCloseHands changes
 * both the close and the lift until the first accepted lift clears it.
 */
#include "hero/ClassTapController.h"

#include "core/ClassEventsName.h"
#include "core/ClassSensorTouch.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTriggerController.h"
#include "platform/physics/Rigidbody.h"
#include "track/ClassActionHitBeton.h"
#include "track/ClassActionHitTarakan.h"

PX_REGISTER(ClassTapController) {
    PX_FIELD(isLockJump);
    PX_FIELD(isHandsClose);
    PX_FIELD(isAllowMouseMode);
    PX_FIELD(isStartedMove);
    PX_FIELD(isMouseDown);
    PX_FIELD(isHeroOnStartLevelWithCloseHands);
    PX_FIELD(isCloseHandsAuto);
    PX_FIELD(startPose);
}

void ClassTapController::start() {
    Super::start();
    soundSelect = ClassSound::GetSoundObject("select_1", nullptr, true);
    soundBrosok = ClassSound::GetSoundObject("brosok", nullptr, true);
    NotificationCenter::GetI()->addCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                            &ClassTapController::tapDown);
    NotificationCenter::GetI()->addCallback(ClassSensorTouch::EVENT_TAP_UP, this,
                                            &ClassTapController::tapUp);
}

void ClassTapController::onDestroy() {
    NotificationCenter::GetI()->removeCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                               &ClassTapController::tapDown);
    NotificationCenter::GetI()->removeCallback(ClassSensorTouch::EVENT_TAP_UP, this,
                                               &ClassTapController::tapUp);
    Super::onDestroy();
}

void ClassTapController::tapDown(px::Behaviour*) {
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    ClassDiedController* died = h->diedController.get();
    bool dying = died && died->isWillDie;
    // A second press during a grab is dropped here, so it cannot restart the trigger test or
    // repeat the sound and event.
    if (dying || isHandsClose || !isAllowMouseMode)
        return;
    startCloseHands(false, nullptr, true);
}

void ClassTapController::startCloseHands(bool isAuto, px::Object*, bool playAnim) {
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    if (!isHeroOnStartLevelWithCloseHands && playAnim) {
        h->playAnimate(std::string("HandsCloseBeforeJump"));
    } else if (isHeroOnStartLevelWithCloseHands) {
        // Overrides the caller: on the start pipe even a close asked for with isAuto false only
        // holds him in place and starts no trigger test.
        isAuto = true;
        // His hands are closed on the pipe from the first frame: the claws must show it, not
        // stand open as the model is built.
        if (!startPose.empty())
            h->playAnimate(startPose);
    }
    isHandsClose = true;
    isMouseDown = true;
    isCloseHandsAuto = isAuto;
    h->isAllowStaticAnimation = false;
    if (isAuto) {
        // A kinematic body is not moved by gravity, so he stays on the pipe; openHandsHappened()
        // switches this back.
        h->setBodyKinematic(true);
        return;
    }
    // Set for a tapped close but not for an automatic one: ClassPositionController does not count
    // a hero as fallen out before this flag is set.
    isStartedMove = true;
    if (ClassTriggerController* t = h->triggerController.get())
        t->startTestTrigger();
    if (ClassSound* s = soundBrosok.get())
        s->play(0.5f, false, false, 0);
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_CLOSE_HANDS, this);
}

void ClassTapController::tapUp(px::Behaviour*) {
    // While taps are not allowed a lift changes nothing: isMouseDown and the start mark keep their
    // values.
    if (!isAllowMouseMode)
        return;
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    ClassTriggerController* trigger = h->triggerController.get();
    isLockJump = false;
    // Only a pipe actually grabbed leaves the release to its hit action. A pipe seen in the last
    // step but not yet grabbed does not: the lift wins and the hands open, or they would stay
    // closed holding nothing and refuse every later tap.
    bool grabbed = trigger && trigger->isTriggeredSomething && !trigger->isNeedTestTrigger;
    // On the start pipe the lift goes to the jump whatever the trigger reports; the mark is
    // cleared below, so the next lift is an ordinary one.
    if (isHeroOnStartLevelWithCloseHands) {
        if (ClassActionHitBeton* beton = h->actionHitBeton.get())
            beton->jump();
    } else if (isHandsClose && !grabbed) {
        h->playAnimate(std::string("OpenHands"));
        openHandsHappened();
    }
    if (ClassActionHitTarakan* t = h->actionHitTarakan.get())
        t->isHitTarakan = false;
    if (trigger)
        trigger->stopTestTrigger();
    isMouseDown = false;
    isHeroOnStartLevelWithCloseHands = false;
}

void ClassTapController::openHandsHappened() {
    ClassHeroGameAnimations* h = getHero();
    if (h)
        h->setBodyKinematic(false);
    if (h)
        if (ClassActionHitTarakan* t = h->actionHitTarakan.get())
            t->isHitTarakan = false;
    isStartedMove = true;
    isHandsClose = false;
    // Posted after the flags are set, so a listener that reads them already sees open hands.
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_HANDS_UP, this);
}

// Opens the hands by call, without a lift of the finger. It makes the same state change as
// tapUp(), and also ends the hit action's wait for a lift, since isMouseDown is cleared here
// without one.
void ClassTapController::startOpenHands() {
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    h->playAnimate(std::string("OpenHands"));
    if (ClassActionHitBeton* beton = h->actionHitBeton.get())
        beton->stopWaitMouseUpForJump();
    openHandsHappened();
    isMouseDown = false;
    if (ClassTriggerController* t = h->triggerController.get())
        t->stopTestTrigger();
}

// Sets the mark and quiets the hit action, but does not close the hands. Call it before
// startCloseHands(), which reads the mark to choose the start pose.
void ClassTapController::setHeroOnStartLevel() {
    isHeroOnStartLevelWithCloseHands = true;
    if (ClassHeroGameAnimations* h = getHero())
        if (ClassActionHitBeton* beton = h->actionHitBeton.get()) {
            // Its waiting routines only: a release already scheduled still comes.
            beton->stopWaitMouseUpForJump();
            beton->stopAllRoutines();
        }
}

// Stops the animation only; the hand flags are changed by startCloseHands() and
// openHandsHappened().
void ClassTapController::handsCloseBeforeJump() {
    if (ClassHeroGameAnimations* h = getHero())
        h->stopAnimate();
}
