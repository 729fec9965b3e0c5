/*
 * Turns the hero's fire shield on and off and keeps isSelected in step with the last request.
 * setActivate(true) activates the shield and subscribes to FIRE_PROTECTOR_BREAKED; that event
 * comes back through the handler, which unsubscribes and calls setActivate(false). Switching off
 * also calls ClassShellFire::SetAllActiveInDeactiveTrubs().
 */
#include "track/ClassActionProtectorFire.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroShitFire.h"
#include "platform/scene/Object.h"
#include "track/ClassShellFire.h"

PX_REGISTER(ClassActionProtectorFire) {
    PX_FIELD(protector);
    PX_FIELD(isSelected);
}

void ClassActionProtectorFire::start() {
    Super::start();
    if (!protector)
        protector = object()->getBehaviourInChildren<ClassHeroShitFire>(true);
}

void ClassActionProtectorFire::onDestroy() {
    subscribe(false);
    Super::onDestroy();
}

void ClassActionProtectorFire::setActivate(bool isActivate) {
    // Repeats the lookup of start(), so an activation that arrives before start() can still find
    // the shield.
    if (!protector)
        protector = object()->getBehaviourInChildren<ClassHeroShitFire>(true);
    ClassHeroShitFire* shield = protector.get();
    if (isActivate) {
        if (shield)
            shield->activate();
        subscribe(true);
    } else {
        if (shield)
            shield->deactivate();
        ClassShellFire::SetAllActiveInDeactiveTrubs();
    }
    isSelected = isActivate;
}

void ClassActionProtectorFire::FIRE_PROTECTOR_BREAKED(px::Behaviour*) {
    // Unsubscribes here because setActivate(false) leaves the subscription alone.
    subscribe(false);
    setActivate(false);
}

void ClassActionProtectorFire::subscribe(bool on) {
    // Repeated calls change nothing, so two activations register one callback and onDestroy() may
    // unsubscribe without an earlier activation.
    if (on == isSubscribed_)
        return;
    NotificationCenter* bus = NotificationCenter::GetI();
    if (on)
        bus->addCallback(ClassEventsName::FIRE_PROTECTOR_BREAKED, this,
                         &ClassActionProtectorFire::FIRE_PROTECTOR_BREAKED);
    else
        bus->removeCallback(ClassEventsName::FIRE_PROTECTOR_BREAKED, this,
                            &ClassActionProtectorFire::FIRE_PROTECTOR_BREAKED);
    isSubscribed_ = on;
}
