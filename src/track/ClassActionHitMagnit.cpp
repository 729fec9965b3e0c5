/*
 * Runs the magnet power from start to end: a field is cloned from its template, placed where the
 * hero is and handed his object, a sound is started, and the object then waits on the notification
 * bus for MAGNIT_PLAY_OVER to undo it all. isActivate marks the time between the two and blocks a
 * second start. isSubscribed_ keeps the bus registration paired with its removal, on the normal
 * end and on destruction alike.
 */
#include "track/ClassActionHitMagnit.h"

#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassMagnitFishka.h"
#include "track/ClassMagnitSphere.h"

PX_REGISTER(ClassActionHitMagnit) {
    PX_FIELD(prefMagicSphere);
    PX_FIELD(isActivate);
}

void ClassActionHitMagnit::startAction() {
    // A pickup during a running power changes nothing, so there is one field and one sound at a
    // time.
    if (isActivate)
        return;
    ClassHeroGameAnimations* h = getHero();
    px::Object* field =
        prefMagicSphere.empty() ? nullptr : world().cloneTemplate(prefMagicSphere.path);
    if (field) {
        if (h)
            field->setPosition(h->object()->position());
        magnitSphere = field->getBehaviour<ClassMagnitSphere>();
        if (ClassMagnitSphere* sphere = magnitSphere.get())
            sphere->activate(h ? h->object() : nullptr);
    }
    soundEffect = ClassSound::GetSoundObject("soundscape", nullptr, true);
    if (ClassSound* s = soundEffect.get())
        s->play(0.5f, false, true, 0);
    isActivate = true;
    subscribe(true);
    // A field that could not be made ends the power at once, so it cannot stay on for ever.
    if (!magnitSphere)
        MAGNIT_PLAY_OVER(nullptr);
}

void ClassActionHitMagnit::MAGNIT_PLAY_OVER(px::Behaviour*) {
    subscribe(false);
    if (ClassSound* s = soundEffect.get())
        s->stop();
    isActivate = false;
    magnitSphere = {};
    ClassMagnitFishka::SetAllActiveInDeactiveTrubs();
}

void ClassActionHitMagnit::onDestroy() {
    // The bus holds a callback bound to this object, so it has to be removed before the object
    // goes.
    subscribe(false);
    Super::onDestroy();
}

void ClassActionHitMagnit::subscribe(bool on) {
    // Asking for the state already held does nothing, so onDestroy after a normal end does not
    // remove the callback twice.
    if (on == isSubscribed_)
        return;
    NotificationCenter* bus = NotificationCenter::GetI();
    if (on)
        bus->addCallback(ClassEventsName::MAGNIT_PLAY_OVER, this,
                         &ClassActionHitMagnit::MAGNIT_PLAY_OVER);
    else
        bus->removeCallback(ClassEventsName::MAGNIT_PLAY_OVER, this,
                            &ClassActionHitMagnit::MAGNIT_PLAY_OVER);
    isSubscribed_ = on;
}
