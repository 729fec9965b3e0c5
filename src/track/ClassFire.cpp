/*
 * Drives a flame from an animation and keeps its particles, sound and no-flame counter in step.
 * start() freezes the animator and puts the flame out, then a delayed startCycle() picks a random
 * point and sets the animator going; from there startAnimFire() and startAnimPause() switch the
 * flame. putOut() is the shared way to the unlit state. isFlameStoped blocks lighting while the
 * animation runs on, whereas a kill freezes the animator itself until HERO_FIRST_JUMP.
 */
#include "track/ClassFire.h"

#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/ClassWaitAndCall.h"
#include "core/NotificationCenter.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassFire) {
    PX_FIELD(playPeriod);
    PX_FIELD(pausePeriod);
    PX_FIELD(frameEffect);
    PX_FIELD(isPlayingFire);
    PX_FIELD(isFlameStoped);
    PX_FIELD(rychag);
    PX_FIELD(endZ);
    PX_FIELD(speedAnimFire);
    PX_FIELD(isLocked);
    PX_FIELD(anim);
    PX_FIELD(lockObj);
    PX_FIELD(arrRemoveLock);
    PX_OP(startAnimFire);
    PX_OP(startAnimPause);
}

void ClassFire::SetStopAction() {
    px::World* w = px::World::current();
    if (!w)
        return;
    for (ClassFire* fire : w->findAll<ClassFire>(true)) {
        fire->isFlameStoped = true;
        fire->putOut();
    }
}

void ClassFire::SetStartActionWithFirstPause() {
    px::World* w = px::World::current();
    if (!w)
        return;
    // Clearing the flag lights nothing by itself: the flame stays out until startAnimFire() is
    // next called.
    for (ClassFire* fire : w->findAll<ClassFire>(true)) {
        fire->isFlameStoped = false;
        fire->putOut();
    }
}

void ClassFire::awake() {
    Super::awake();
    soundStandart = ClassSound::GetSoundObject("flame", object(), false);
    if (!anim)
        anim = object()->getBehaviour<px::Animator>();
}

void ClassFire::start() {
    Super::start();
    n = px::Random::gameplay().range(10, 60);
    if (px::Object* nozzle = rychag.get()) {
        glm::vec3 p = nozzle->localPosition();
        startZ = p.z;
        distZ = endZ - startZ;
        p.z = px::Random::gameplay().range(startZ, endZ);
        nozzle->setLocalPosition(p);
    }
    subscribeTimeScale(true);
    // At speed 0 the cycle does not advance before startCycle() has chosen its point.
    if (px::Animator* player = anim.get())
        player->setSpeed(0.0f);
    putOut();
    ClassWaitAndCall::CallWithFixedPause(3, {this, &ClassFire::startCycle});
}

void ClassFire::onDestroy() {
    subscribeTimeScale(false);
    // A pipe destroyed after a kill may still be waiting for the first jump.
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::HERO_FIRST_JUMP, this, &ClassFire::HERO_FIRST_JUMP);
    Super::onDestroy();
}

void ClassFire::subscribeTimeScale(bool on) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    if (on) {
        bus->addCallback(ClassEventsName::TIME_SCALE_0, this, &ClassFire::TIME_SCALE_0);
        bus->addCallback(ClassEventsName::TIME_SCALE_1, this, &ClassFire::TIME_SCALE_1);
    } else {
        bus->removeCallback(ClassEventsName::TIME_SCALE_0, this, &ClassFire::TIME_SCALE_0);
        bus->removeCallback(ClassEventsName::TIME_SCALE_1, this, &ClassFire::TIME_SCALE_1);
    }
}

// Each pipe starts at a random point of its cycle, and burns at once when that point is in the
// burning part.
void ClassFire::startCycle() {
    px::Animator* player = anim.get();
    if (!player || !player->hasState(kCycleState))
        return;
    float length = 0.0f;
    // Turns the clip length into frames: a 4 second clip gives 240.
    for (const px::AnimatorState& s : player->states)
        if (s.name == kCycleState)
            if (const px::AnimationClip* clip = px::AnimationClip::tryLoad(s.clip.path))
                length = clip->length * kFramesPerSecond;
    // A missing or empty clip would mean dividing by zero below, so the animator then stays at
    // speed 0.
    if (!(length > 0.0f))
        return;
    const float r = px::Random::gameplay().range(0.0f, length);
    // The start time is a fraction of the clip: r = 61 of 240 frames gives 60 / 240 = 0.25. As 61
    // is below kBurningFrames, that pipe also lights at once without waiting for the event.
    player->play(kCycleState, 0, (r - 1.0f) / length);
    player->setSpeed(speedAnimFire);
    if (r < kBurningFrames)
        startAnimFire();
}

// While every flame is held out (the hero is dead) the cycle goes on but lights nothing.
void ClassFire::startAnimFire() {
    if (isFlameStoped)
        return;
    if (px::Object* lock = lockObj.get())
        lock->setActive(false);
    if (px::ParticleSystem* flame = frameEffect.get())
        flame->play();
    // Set before the sound call, because playDefouldSound() does nothing unless the flame burns.
    isPlayingFire = true;
    playDefouldSound();
    n = playPeriod;
}

void ClassFire::startAnimPause() {
    putOut();
}

void ClassFire::putOut() {
    stopDefouldSound();
    isPlayingFire = false;
    if (px::ParticleSystem* flame = frameEffect.get())
        flame->stop();
    timeNoFlame = 0;
    n = pausePeriod;
    // Ends the previous counter first; two running together would advance timeNoFlame twice a
    // step.
    stopAllRoutines();
    if (object()->activeInHierarchy())
        startRoutine(countTimeNoFlame());
    if (px::Object* lock = lockObj.get())
        lock->setActive(false);
}

px::Routine ClassFire::countTimeNoFlame() {
    // Ends by itself once startAnimFire() sets isPlayingFire. putOut() clears the flag before
    // starting the routine, or the loop would not run.
    while (!isPlayingFire) {
        co_await px::nextFixedStep();
        ++timeNoFlame;
    }
}

void ClassFire::playDefouldSound() {
    if (!isAllowDefouldSounds || !isPlayingFire)
        return;
    if (ClassSound* s = soundStandart.get())
        s->play(0.16f, false, true, 0);
}

void ClassFire::stopDefouldSound() {
    if (ClassSound* s = soundStandart.get())
        s->stopWithDamping(false, 0.05f);
}

void ClassFire::onEnable() {
    Super::onEnable();
    playDefouldSound();
    // onDisable() leaves isPlayingFire set, so a flame that was burning is lit again here.
    if (isPlayingFire)
        startAnimFire();
    if (isLocked) {
        isLocked = false;
        startAnimFire();
    }
}

void ClassFire::onDisable() {
    if (isPlayingFire)
        stopDefouldSound();
    Super::onDisable();
}

void ClassFire::TIME_SCALE_0(px::Behaviour*) {
    if (!object()->activeInHierarchy() || !isPlayingFire)
        return;
    if (ClassSound* s = soundStandart.get())
        s->setPause();
}

void ClassFire::TIME_SCALE_1(px::Behaviour*) {
    if (!object()->activeInHierarchy() || !isPlayingFire)
        return;
    if (ClassSound* s = soundStandart.get())
        s->setContinue();
}

void ClassFire::heroKilledByMe() {
    putOut();
    if (px::Object* nozzle = rychag.get())
        px::Tweens::kill(nozzle);
    isLocked = true;
    // Without the freeze the cycle could reach its lighting event and burn again before the hero's
    // next first jump.
    if (px::Animator* player = anim.get())
        player->setSpeed(0.0f);
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->addCallback(ClassEventsName::HERO_FIRST_JUMP, this, &ClassFire::HERO_FIRST_JUMP);
}

void ClassFire::HERO_FIRST_JUMP(px::Behaviour*) {
    // One use per kill: the callback goes before the pipe is put back on its cycle.
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::HERO_FIRST_JUMP, this, &ClassFire::HERO_FIRST_JUMP);
    isLocked = false;
    // The animator goes on from where it was frozen, so the flame waits for the next lighting
    // event.
    putOut();
    if (px::Animator* player = anim.get())
        player->setSpeed(speedAnimFire);
}

void ClassFire::setLock() {
    if (px::Object* lock = lockObj.get())
        lock->setActive(true);
    for (const px::Handle<px::Object>& o : arrRemoveLock)
        if (px::Object* part = o.get())
            world().destroy(part);
    // putOut() is not used here, as it would hide the lock shown above.
    if (px::ParticleSystem* flame = frameEffect.get())
        flame->stopAndClear();
    stopDefouldSound();
    // Destroys this behaviour and not its object, so the pipe itself stays standing.
    world().destroy(this);
}
