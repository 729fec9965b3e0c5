/*
 * Runs the concrete grab under its own notification.
 */
#include "track/ClassActionHitFinish.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"

PX_REGISTER(ClassActionHitFinish) {}

void ClassActionHitFinish::startAction(ClassTruba* e) {
    // Replaces a value from scene data, and must precede Super, which starts the timer with it.
    tapPause = 0.2f;
    Super::startAction(e);
}

void ClassActionHitFinish::hit_event() {
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_HIT_FINISHTRUBA, this);
}
