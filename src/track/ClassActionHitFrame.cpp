/*
 * Burns the hero in two stages. startAction marks him as burning, starts the sound and the red
 * look and has his death decided; die, called by name after the delay, sets off the explosion,
 * breaks him apart and tells the fire. isInFrame keeps the first stage from running twice until
 * reset clears it.
 */
#include "track/ClassActionHitFrame.h"

#include "core/ClassSound.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/HeroDeathCause.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassFire.h"

PX_REGISTER(ClassActionHitFrame) {
    PX_FIELD(isInFrame);
    PX_FIELD(pointForBoom);
    PX_FIELD(prefBigExplosionEffect);
    PX_OP(die);
    PX_OP(reset);
}

void ClassActionHitFrame::start() {
    Super::start();
    soundNepoladki = ClassSound::GetSoundObject("nepoladki", object(), false);
}

void ClassActionHitFrame::startAction(ClassFire* fire) {
    if (!hero)
        hero = object()->getBehaviourInParent<ClassHeroGameAnimations>();
    // Set before the isInFrame test, so if a second flame touches him during the 0.3 seconds, that
    // later fire is the one told of the kill.
    fireTouched = fire;
    if (isInFrame)
        return;
    isInFrame = true;
    if (ClassSound* s = soundNepoladki.get())
        s->play(0.4f, false, true, 0);
    invoke("die", kBurnSeconds);
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassActionHitRed* red = h->actionHitRed.get())
            red->createRed();
    willFail();
}

void ClassActionHitFrame::die() {
    if (!prefBigExplosionEffect.empty())
        if (px::Object* boom = world().cloneTemplate(prefBigExplosionEffect.path)) {
            // Without a set point the explosion appears at this object's own position.
            px::Object* at = pointForBoom.get();
            boom->setPosition(at ? at->position() : object()->position());
        }
    if (ClassSound* s = soundNepoladki.get())
        s->stop();
    ClassSound::InitAndPlay("udushenieKor", 0.6f, true, false, 0);
    breakAllHero();
    if (ClassFire* fire = fireTouched.get())
        fire->heroKilledByMe();
}

// Opens the action for another burn; while isInFrame stays true, a new flame is only noted in
// fireTouched.
void ClassActionHitFrame::reset() {
    isStartingWas = false;
    isInFrame = false;
}

void ClassActionHitFrame::willFail() {
    ClassHeroGameAnimations* h = hero.get();
    ClassDiedController* died = h ? h->diedController.get() : nullptr;
    if (!died)
        return;
    // Recorded before willFail, so whatever reacts to the death already finds its cause.
    HeroDeathCause::record(ClassFire::staticType()->name());
    died->willFail();
}

void ClassActionHitFrame::breakAllHero() {
    ClassHeroGameAnimations* h = hero.get();
    ClassDiedController* died = h ? h->diedController.get() : nullptr;
    if (!died)
        return;
    // The centre of the break is the hero's trigger, or his own object when he has none.
    px::BoxCollider* reach = h->trigger.get();
    died->breakAllHero(reach ? reach->object()->position() : h->object()->position(), 1.0f);
}
