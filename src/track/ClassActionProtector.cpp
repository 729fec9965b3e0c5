/*
 * Keeps the hand shield's state and its two visible pieces in step. startAction switches it on,
 * and a hit starts the flash routine, which blinks the pieces and finally calls
 * setActivate(false). isSelected stays true during the blink, so the shield still counts as on
 * until the routine ends. Red touches go through touchRed, which passes only the second one on as
 * a hit.
 */
#include "track/ClassActionProtector.h"

#include <string>

#include "generation/ClassCreatorFishkasRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "hero/ClassTriggerController.h"
#include "platform/scene/Object.h"
#include "track/ClassHandProtector.h"
#include "track/ClassShell.h"

PX_REGISTER(ClassActionProtector) {
    PX_FIELD(leftProtector);
    PX_FIELD(rightProtector);
    PX_FIELD(isSelected);
    PX_FIELD(speedFlash);
    PX_FIELD(timeFlash);
    PX_FIELD(isStartFlash);
    PX_FIELD(countTouchRed);
}

void ClassActionProtector::start() {
    Super::start();
    // A new hero starts with the shield off.
    if (!isSelected)
        setPiecesActive(false);
}

void ClassActionProtector::startAction() {
    // An item taken while the shield is on, blinking included, neither renews it nor resets its
    // count.
    if (isSelected)
        return;
    ClassCreatorFishkasRnd::SetAllActiveOrDeactive<ClassShell>(false);
    if (isOpen)
        setActivate(true);
}

void ClassActionProtector::setActivate(bool on) {
    setPiecesActive(on);
    // A blink can stop on a hidden frame, so visibility is restored on each switch for the next
    // use.
    setPiecesVisible(true);
    countTouchRed = 0;
    isSelected = on;
    isStartFlash = false;
    // Shield items on hidden pipes come back only when the shield goes off.
    if (!on)
        ClassCreatorFishkasRnd::SetActiveTypeFishInDeactiveTrubs<ClassShell>();
}

void ClassActionProtector::qFlashAndStop() {
    // A hit during the blink does not restart the timer or start a second routine.
    if (isStartFlash)
        return;
    isStartFlash = true;
    timeFlash = 0;
    startRoutine(flash());
}

px::Routine ClassActionProtector::flash() {
    for (;;) {
        co_await px::nextFixedStep();
        ++timeFlash;
        ClassHeroGameAnimations* h = getHero();
        ClassTapController* tap = h ? h->tapController.get() : nullptr;
        // Without a tap control the hands count as open, so the blink can still finish.
        const bool handsOpen = !tap || !tap->isHandsClose;
        // Both conditions must hold: with the hands closed at step 30 the blink goes on, and the
        // shield goes off on the first later step that finds them open. The hero therefore never
        // loses it in the middle of a grab.
        if (timeFlash >= kFlashSteps && handsOpen) {
            isSelected = false;
            setPiecesVisible(true);
            setActivate(false);
            co_return;
        }
        // The pieces change at steps 3, 6, 9 and so on, so each look lasts three steps.
        if (timeFlash % kBlinkEvery == 0)
            togglePieces();
    }
}

void ClassActionProtector::touchRed() {
    ++countTouchRed;
    // Touches after the second only raise the count, as the blink is already running; setActivate
    // puts it back to 0.
    if (countTouchRed == 1) {
        for (ClassHandProtector* piece : {leftProtector.get(), rightProtector.get()})
            if (piece)
                piece->playAnimate(std::string("HandProtectorRed"));
    } else if (countTouchRed == 2) {
        qFlashAndStop();
    }
}

void ClassActionProtector::actionOver() {
    ClassHeroGameAnimations* h = getHero();
    ClassTapController* tap = h ? h->tapController.get() : nullptr;
    // Hands still closed may be resting on something the shield was holding off, so the triggers
    // are tested anew.
    if (tap && tap->isHandsClose)
        if (ClassTriggerController* trigger = h->triggerController.get())
            trigger->startTestTrigger();
}

void ClassActionProtector::setPiecesActive(bool on) {
    for (ClassHandProtector* piece : {leftProtector.get(), rightProtector.get()})
        if (piece)
            piece->object()->setActive(on);
}

void ClassActionProtector::setPiecesVisible(bool on) {
    for (ClassHandProtector* piece : {leftProtector.get(), rightProtector.get()})
        if (piece)
            piece->setVisible(on);
}

void ClassActionProtector::togglePieces() {
    for (ClassHandProtector* piece : {leftProtector.get(), rightProtector.get()})
        if (piece)
            piece->setVisible(!piece->isVisible());
}
