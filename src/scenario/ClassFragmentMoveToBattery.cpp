/*
 * Starts the climb at once by calling the camera's arrival itself, without waiting for a flight. A
 * routine then compares the hero's height with the target's every fixed step, and reaching it
 * attaches the battery, stops the hero and ends the fragment.
 */
#include "scenario/ClassFragmentMoveToBattery.h"

#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassFragmentMoveToBattery) {
    PX_FIELD(target);
}

void ClassFragmentMoveToBattery::activate(ClassHeroGameAnimations* newHero) {
    Super::activate(newHero);
    camSetUpMode(2.0f, 0.0f, false);
    camComesToHero();
}

void ClassFragmentMoveToBattery::camComesToHero() {
    Super::camComesToHero();
    startGame();
    showHint();
    // Without a target there is no height to watch for, so the climb goes on with no battery to
    // end it.
    if (!target.get()) {
        px::logWarning("ClassFragmentMoveToBattery", "camComesToHero", "target", "none");
        return;
    }
    startRoutine(heightWatch());
}

// A stopped climb (the win lever) takes nothing; a hero gone in a death is waited for.
px::Routine ClassFragmentMoveToBattery::heightWatch() {
    // The goal is read once, so moving the target during the climb does not shift it.
    const float yGoal = target.get()->position().y;
    for (;;) {
        if (!isActive || !target.get())
            co_return;
        ClassHeroGameAnimations* h = hero.get();
        if (h && h->object()->position().y >= yGoal)
            break;
        co_await px::nextFixedStep();
    }
    takeBattery();
}

void ClassFragmentMoveToBattery::takeBattery() {
    // Both handles were checked by the watch in this same step, with no wait in between, so they
    // are used here without a test.
    ClassHeroGameAnimations* h = hero.get();
    px::Object* battery = target.get();
    // The parent is set first because the local position below counts from the hero. With no
    // holding point the battery stays where it was when taken.
    battery->setParent(h->object(), true);
    if (px::Object* point = h->posForBarell.get())
        battery->setLocalPosition(point->localPosition());
    if (ClassTapController* tap = h->tapController.get())
        tap->startCloseHands(true, object(), true);
    heroStopOnUp();
    overplay();
}
