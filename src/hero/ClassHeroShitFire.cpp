/*
 * Wears down the hero's fire shield in fixed steps. activate() loads the counters, a flame marks
 * the current step through effectAction(), and fixedUpdate() spends that mark. Once the break
 * counter reaches zero, blinking replaces counting, and its end is announced by a notification;
 * hiding the shield is a separate call to deactivate().
 */
#include "hero/ClassHeroShitFire.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassHeroShitFire) {
    PX_FIELD(isInEffect);
    PX_FIELD(isStartFlash);
    PX_FIELD(isActive);
    PX_FIELD(timeInEffectForDamage);
    PX_FIELD(timeInEffectForBrerak);
    PX_FIELD(timeFlashBreak);
    PX_FIELD(image);
}

void ClassHeroShitFire::start() {
    Super::start();
    if (!image)
        image = object()->findChild("pic");
    stopAnimate();
    // isActive can already be true here, from the registered field or an earlier activate(); such
    // a shield must stay visible.
    if (!isActive)
        deactivate();
}

void ClassHeroShitFire::activate() {
    // All counters are reloaded and the flash is cleared, so a call in the middle of blinking
    // gives a full shield again.
    timeInEffectForDamage = kStepsToDamage;
    timeInEffectForBrerak = kStepsToBreak;
    timeFlashBreak = kFlashSteps;
    isStartFlash = false;
    isActive = true;
    object()->setActive(true);
    if (px::Object* pic = image.get())
        pic->setActive(true);
}

void ClassHeroShitFire::deactivate() {
    isStartFlash = false;
    if (px::Object* pic = image.get())
        pic->setActive(false);
    object()->setActive(false);
    isInEffect = false;
}

void ClassHeroShitFire::effectAction() {
    isInEffect = true;
}

void ClassHeroShitFire::qFlashAndStop() {
    isStartFlash = true;
}

void ClassHeroShitFire::fixedUpdate() {
    Super::fixedUpdate();
    if (isStartFlash)
        blink();
    else
        countFlame();
}

void ClassHeroShitFire::countFlame() {
    if (isInEffect) {
        --timeInEffectForBrerak;
        // The tests are for exactly zero, so each fires once per activate(): the clip on the 10th
        // flame step, the blinking on the 20th.
        if (--timeInEffectForDamage == 0)
            playAnimate(1.0f);
        if (timeInEffectForBrerak == 0)
            qFlashAndStop();
    }
    // Cleared each counting step, so several flames in one step cost no more than one.
    isInEffect = false;
}

void ClassHeroShitFire::blink() {
    const int before = timeFlashBreak--;
    // With 80 loaded, the picture toggles at 79, 76 and so on down to 1. That is 27 toggles, an
    // odd number, so a picture that was visible ends hidden as the notification is posted.
    if ((before - 1) % 3 == 0)
        if (px::Object* pic = image.get())
            pic->setActive(!pic->activeSelf());
    if (before <= 1) {
        isStartFlash = false;
        NotificationCenter::GetI()->postNotification(ClassEventsName::FIRE_PROTECTOR_BREAKED, this);
    }
}
