/*
 * Forwards presses and releases on its element to the notification bus, under the names its fields
 * hold at that moment.
 */
#include "core/ClassMouseEvents.h"

#include "core/NotificationCenter.h"

PX_REGISTER(ClassMouseEvents) {
    PX_FIELD(EVENT_TAP_DOWN);
    PX_FIELD(EVENT_TAP_UP);
}

void ClassMouseEvents::onPointerDown(const px::PointerEvent&) {
    NotificationCenter::GetI()->postNotification(EVENT_TAP_DOWN, this);
}

void ClassMouseEvents::onPointerUp(const px::PointerEvent&) {
    NotificationCenter::GetI()->postNotification(EVENT_TAP_UP, this);
}
