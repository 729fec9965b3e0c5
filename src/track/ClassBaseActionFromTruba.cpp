/*
 * Starts and ends the hero's hold on a pipe. startAction() drops pending work, records the pipe,
 * tells its items, makes the hero's body kinematic and plays the touch sound;
 * stopActionAndContinue() gives the body back to physics.
 */
#include "track/ClassBaseActionFromTruba.h"

#include "core/ClassSound.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "track/ClassFishka.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassBaseActionFromTruba) {
    PX_FIELD(isActionStarted);
    PX_FIELD(hitObject);
}

void ClassBaseActionFromTruba::start() {
    Super::start();
    soundTouch = ClassSound::GetSoundObject("select_1", nullptr, true);
}

void ClassBaseActionFromTruba::clearAllCorotinesInvokes() {
    cancelInvoke();
    stopAllRoutines();
}

void ClassBaseActionFromTruba::startAction(ClassTruba* e) {
    // Work left from an earlier grab must not fire during this one.
    clearAllCorotinesInvokes();
    hitObject = e;
    ClassHeroGameAnimations* h = getHero();
    // A null pipe skips the items, but the action still starts and the hero is still held.
    if (e)
        for (ClassFishka* item : e->object()->getBehavioursInChildren<ClassFishka>())
            item->heroStopOnMyTruba(h);
    isActionStarted = true;
    if (h)
        h->setBodyKinematic(true);
    playTouchSound();
}

void ClassBaseActionFromTruba::playTouchSound() {
    if (ClassSound* s = soundTouch.get())
        s->play(0.3f, false, false, 0);
}

void ClassBaseActionFromTruba::stopActionAndContinue() {
    isActionStarted = false;
    if (ClassHeroGameAnimations* h = getHero())
        h->setBodyKinematic(false);
}
