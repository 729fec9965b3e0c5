/*
 * Rolls the barrel into the reactor. The doors' notification frees it from its mounts and plays
 * the clip, and the clip's closing event, stopAnimate, announces the arrival and destroys the
 * barrel.
 */
#include "scenario/ClassYellowBarel.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

const std::string ClassYellowBarel::kClip = "BarellToReactor";

PX_REGISTER(ClassYellowBarel) {}

void ClassYellowBarel::awake() {
    if (NotificationCenter* bus = NotificationCenter::GetI()) {
        bus->addCallback(ClassEventsName::REACTOR_DOORS_OPENED, this,
                         &ClassYellowBarel::REACTOR_DOORS_OPENED);
        // Records that the bus existed, so onDestroy removes only a callback that was added.
        isSubscribed_ = true;
    }
}

void ClassYellowBarel::onDestroy() {
    if (isSubscribed_)
        if (NotificationCenter* bus = NotificationCenter::GetI())
            bus->removeCallback(ClassEventsName::REACTOR_DOORS_OPENED, this,
                                &ClassYellowBarel::REACTOR_DOORS_OPENED);
    isSubscribed_ = false;
    ClassBaseAnimation::onDestroy();
}

void ClassYellowBarel::REACTOR_DOORS_OPENED(px::Behaviour*) {
    // A second door event must not restart the clip while the barrel is on its way.
    if (isRolling_)
        return;
    isRolling_ = true;
    for (const char* mount : {"krep1", "krep2"})
        if (px::Object* o = object()->findChild(mount))
            o->setActive(false);
    playAnimate(kClip);
}

// The end of the way (the clip's last event): the reactor takes the barrel.
void ClassYellowBarel::stopAnimate() {
    ClassBaseAnimation::stopAnimate();
    // A stop without a roll, or on an object already being destroyed, must not announce an
    // arrival.
    if (!isRolling_ || !object()->isAlive())
        return;
    // Posted before the destruction, because the barrel itself is the sender.
    NotificationCenter::GetI()->postNotification(ClassEventsName::BARELL_COMES_TO_REACTOR, this);
    world().destroy(object());
}
