/*
 * Listens for the tap event from start until the first tap, which unsubscribes the hint and
 * destroys it.
 */
#include "ui/ClassPressToPlay.h"

#include "core/ClassSensorTouch.h"
#include "core/NotificationCenter.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassPressToPlay) {}

void ClassPressToPlay::start() {
    NotificationCenter::GetI()->addCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                            &ClassPressToPlay::tapDown);
}

void ClassPressToPlay::onDestroy() {
    // Covers a hint that goes without a tap, as when its scene closes: the notification centre
    // must not keep a callback to a destroyed object.
    NotificationCenter::GetI()->removeCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                               &ClassPressToPlay::tapDown);
}

void ClassPressToPlay::tapDown(px::Behaviour*) {
    NotificationCenter::GetI()->removeCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                               &ClassPressToPlay::tapDown);
    world().destroy(object());
}
