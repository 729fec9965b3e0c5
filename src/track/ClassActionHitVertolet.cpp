/*
 * Carries the hero with a helicopter cloned under his own object, so that it moves with him.
 * startAction creates it or, during a ride, renews its time; fixedUpdate then steers his body by
 * force or by a speed limit, depending on the level's direction. The ride ends when
 * VERTOLET_PLAY_OVER arrives on the bus, and the time scale events pause and resume its sound.
 * isActivate gates the steering, and isSubscribed_ guards the three bus callbacks as one set.
 */
#include "track/ClassActionHitVertolet.h"

#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorFishkasRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassVertolet.h"
#include "track/ClassVertoletFishka.h"

PX_REGISTER(ClassActionHitVertolet) {
    PX_FIELD(prefVertolet);
    PX_FIELD(force);
    PX_FIELD(isActivate);
}

void ClassActionHitVertolet::startAction() {
    if (isActivate) {
        // Another pickup extends the present ride instead of adding a second helicopter.
        if (ClassVertolet* ride = vertolet.get())
            ride->reloadTimeLive();
        return;
    }
    ClassHeroGameAnimations* h = getHero();
    px::Object* copy = prefVertolet.empty() || !h
                           ? nullptr
                           : world().cloneTemplate(prefVertolet.path, h->object());
    // Nothing has been switched on yet, so after a failed clone the next pickup can try again.
    if (!copy)
        return;
    // Zero offset and identity rotation line the copy up with the hero, whatever placement the
    // template had.
    copy->setLocalPosition(glm::vec3(0.0f));
    copy->setLocalRotation(glm::quat(1, 0, 0, 0));
    vertolet = copy->getBehaviour<ClassVertolet>();
    soundEffect = ClassSound::GetSoundObject("military_rotor", nullptr, true);
    if (ClassSound* s = soundEffect.get())
        s->play(0.3f, false, true, 0);
    isActivate = true;
    subscribe(true);
}

void ClassActionHitVertolet::fixedUpdate() {
    Super::fixedUpdate();
    if (!isActivate)
        return;
    ClassHeroGameAnimations* h = getHero();
    px::Rigidbody* body = h ? h->body.get() : nullptr;
    // A kinematic body is not moved by forces, so the ride leaves it alone.
    if (!body || body->isKinematic())
        return;
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    const bool down = manager && manager->isModeMoveToDown;
    const float vy = body->velocity().y;
    if (down) {
        // The whole velocity is replaced, sideways motion included: (3, -14, 0) becomes (0, -10,
        // 0). A fall slower than 10 is left as it is.
        if (vy < -kMaxFallSpeed)
            body->setVelocity({0.0f, -kMaxFallSpeed, 0.0f});
    } else if (vy < kLiftBelowSpeed) {
        // The push is given only below a rising speed of 15, so the lift cannot speed him up
        // without end: at 12 he is pushed, at 16 he coasts.
        body->addForce({0.0f, kLiftForce, 0.0f}, px::ForceMode::Force);
    }
}

void ClassActionHitVertolet::VERTOLET_PLAY_OVER(px::Behaviour* helicopter) {
    // Only this hero's helicopter ends this ride.
    if (helicopter && vertolet.isSet() && helicopter != vertolet.get() && vertolet.get())
        return;
    if (ClassSound* s = soundEffect.get())
        s->stop();
    isActivate = false;
    vertolet = {};
    ClassCreatorFishkasRnd::SetActiveTypeFishInDeactiveTrubs<ClassVertoletFishka>();
    subscribe(false);
}

void ClassActionHitVertolet::TIME_SCALE_0(px::Behaviour*) {
    // The rotor falls silent while time stands still; TIME_SCALE_1 picks it up again.
    if (ClassSound* s = soundEffect.get())
        s->setPause();
}

void ClassActionHitVertolet::TIME_SCALE_1(px::Behaviour*) {
    if (ClassSound* s = soundEffect.get())
        s->setContinue();
}

void ClassActionHitVertolet::onDestroy() {
    subscribe(false);
    // If the hero goes in mid-ride, no end event will reach this object any more, so the sound is
    // stopped here.
    if (isActivate)
        if (ClassSound* s = soundEffect.get())
            s->stop();
    Super::onDestroy();
}

void ClassActionHitVertolet::subscribe(bool on) {
    // All three callbacks are added or removed together, so one flag is enough to prevent doubles.
    if (on == isSubscribed_)
        return;
    NotificationCenter* bus = NotificationCenter::GetI();
    using Self = ClassActionHitVertolet;
    if (on) {
        bus->addCallback(ClassEventsName::VERTOLET_PLAY_OVER, this, &Self::VERTOLET_PLAY_OVER);
        bus->addCallback(ClassEventsName::TIME_SCALE_0, this, &Self::TIME_SCALE_0);
        bus->addCallback(ClassEventsName::TIME_SCALE_1, this, &Self::TIME_SCALE_1);
    } else {
        bus->removeCallback(ClassEventsName::VERTOLET_PLAY_OVER, this, &Self::VERTOLET_PLAY_OVER);
        bus->removeCallback(ClassEventsName::TIME_SCALE_0, this, &Self::TIME_SCALE_0);
        bus->removeCallback(ClassEventsName::TIME_SCALE_1, this, &Self::TIME_SCALE_1);
    }
    isSubscribed_ = on;
}
