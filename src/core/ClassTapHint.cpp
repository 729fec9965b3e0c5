/*
 * Listens for the tap-down event from start until the first tap or its own destruction, whichever
 * comes first.
 */
#include "core/ClassTapHint.h"

#include "core/ClassSensorTouch.h"
#include "core/NotificationCenter.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassTapHint) {}

void ClassTapHint::start() {
    NotificationCenter::GetI()->addCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                            &ClassTapHint::tapDown);
}

void ClassTapHint::onDestroy() {
    NotificationCenter::GetI()->removeCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                               &ClassTapHint::tapDown);
}

void ClassTapHint::tapDown(px::Behaviour*) {
    // Unsubscribed at once, so no further tap can arrive here. The second removal in onDestroy
    // then finds no entry and does nothing.
    NotificationCenter::GetI()->removeCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                               &ClassTapHint::tapDown);
    world().destroy(object());
}
