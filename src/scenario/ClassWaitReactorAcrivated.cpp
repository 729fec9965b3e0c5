/*
 * Ends its fragment as soon as it is activated but keeps listening for the reactor, whose start
 * shows the hint. subscribe is the single place where the callback is added or removed.
 */
#include "scenario/ClassWaitReactorAcrivated.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"

PX_REGISTER(ClassWaitReactorAcrivated) {}

void ClassWaitReactorAcrivated::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseLevelFragment::activate(newHero);
    // Subscribing comes before the end, so if ending leads to removal, onDestroy finds the flag
    // set and withdraws the callback.
    subscribe(true);
    overplay();
}

void ClassWaitReactorAcrivated::REACTOR_ACTIVATED(px::Behaviour*) {
    subscribe(false);
    showHint();
}

void ClassWaitReactorAcrivated::hintClosed() {
    if (isActive)
        ClassBaseLevelFragment::hintClosed();
}

void ClassWaitReactorAcrivated::subscribe(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    // A repeated request changes nothing, so onDestroy may call this after REACTOR_ACTIVATED has
    // unsubscribed.
    if (!bus || isOn == isSubscribed_)
        return;
    isSubscribed_ = isOn;
    if (isOn)
        bus->addCallback(ClassEventsName::REACTOR_ACTIVATED, this,
                         &ClassWaitReactorAcrivated::REACTOR_ACTIVATED);
    else
        bus->removeCallback(ClassEventsName::REACTOR_ACTIVATED, this,
                            &ClassWaitReactorAcrivated::REACTOR_ACTIVATED);
}

void ClassWaitReactorAcrivated::onDestroy() {
    subscribe(false);
    ClassBaseLevelFragment::onDestroy();
}
