/*
 * Turns contact between the hands and a saw into a death in two stages. The enter and stay calls
 * lead to pilaTouched, which marks the hero as failing and plays his fright, and a delayed
 * breakFromPila then does the cutting. pilaTouch carries the saw across that delay. A shield that
 * is on takes the contact and starts to blink instead.
 */
#include "track/ClassActionHitPila.h"

#include <string>

#include "core/ClassSound.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassRukaHero.h"
#include "platform/scene/Object.h"
#include "track/ClassActionProtector.h"
#include "track/ClassPila.h"

PX_REGISTER(ClassActionHitPila) {
    PX_FIELD(rukaLeft);
    PX_FIELD(rukaRight);
    PX_FIELD(isInPila);
    PX_OP(breakFromPila);
}

void ClassActionHitPila::start() {
    Super::start();
    soundOnBrown = ClassSound::GetSoundObject("onBrown", object(), false);
    soundUdushenieKor = ClassSound::GetSoundObject("udushenieKor", object(), false);
}

void ClassActionHitPila::handsEnterInPila(ClassPila* pila) {
    if (isHeroDying())
        return;
    if (ClassActionProtector* shield = shieldOn()) {
        shield->qFlashAndStop();
        return;
    }
    pilaTouch = pila;
    pilaTouched();
}

void ClassActionHitPila::handsStayInPila(ClassPila* pila) {
    if (isHeroDying())
        return;
    pilaTouch = pila;
    isInPila = true;
    // Under the shield a stay only records the saw. If the shield goes off while the hands are
    // still inside, the next stay call cuts them.
    if (!shieldOn())
        pilaTouched();
}

void ClassActionHitPila::pilaTouched() {
    // The first cut decides it; the hands staying in the saw afterwards change nothing.
    if (isHeroDying())
        return;
    heroWillFail(ClassPila::staticType()->name());
    if (ClassSound* s = soundOnBrown.get())
        s->play(0.6f, false, false, 0);
    if (ClassHeroGameAnimations* h = getHero())
        h->playAnimate(std::string("Ispug"));
    // The cut is called by name after 0.7 seconds, so the string must match the PX_OP registered
    // above.
    invoke("breakFromPila", kSecondsToCut);
}

void ClassActionHitPila::breakFromPila() {
    if (ClassSound* s = soundUdushenieKor.get())
        s->play(0.6f, false, false, 0);
    if (ClassHeroGameAnimations* h = getHero())
        if (ClassDiedController* died = h->diedController.get())
            died->breakHeroDown();
    for (ClassRukaHero* arm : {rukaLeft.get(), rukaRight.get()})
        if (arm)
            arm->breakFromPila();
    if (ClassPila* pila = pilaTouch.get())
        pila->stopAction();
    // Cleared only after stopAction has had its use of the saw.
    pilaTouch = {};
    isInPila = false;
    if (ClassActionProtector* shield = shieldOn())
        shield->qFlashAndStop();
}

void ClassActionHitPila::handsExitFromPila() {
    // While he is dying the saw is kept, because the pending breakFromPila still has to stop it
    // even if the hands have left.
    if (getHero() && !isHeroDying()) {
        pilaTouch = {};
        if (ClassActionProtector* shield = shieldOn())
            shield->qFlashAndStop();
    }
    isInPila = false;
}
