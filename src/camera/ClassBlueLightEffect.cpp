/*
 * Keeps its animation stopped from start until the REACTOR_ACTIVATED notification arrives, then
 * plays it. The callback is added in start and taken off in onDestroy, so the bus does not keep
 * one for a destroyed object.
 */
#include "camera/ClassBlueLightEffect.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"

PX_REGISTER(ClassBlueLightEffect) {}

void ClassBlueLightEffect::start() {
    Super::start();
    Super::stopAnimate();
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->addCallback(ClassEventsName::REACTOR_ACTIVATED, this,
                         &ClassBlueLightEffect::REACTOR_ACTIVATED);
}

void ClassBlueLightEffect::REACTOR_ACTIVATED(px::Behaviour*) {
    playAnimate(1.0f);
}

void ClassBlueLightEffect::onDestroy() {
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::REACTOR_ACTIVATED, this,
                            &ClassBlueLightEffect::REACTOR_ACTIVATED);
    Super::onDestroy();
}
