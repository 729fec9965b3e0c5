/*
 * Keeps a hint hidden until the camera event, then leaves it up until its message closes or a
 * rocket is launched. start switches off the object, its message and its hand and waits on the
 * bus. show trades that subscription for one to ROCKET_LAUNCH, so a launch before the hint appears
 * does not touch it. Both ways out meet in destroySelf.
 */
#include "camera/ClassShowOnCamHideOnRocketLaunch.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "ui/ClassMessageDialogClose.h"

PX_REGISTER(ClassShowOnCamHideOnRocketLaunch) {
    PX_FIELD(message);
    PX_FIELD(hand);
}

void ClassShowOnCamHideOnRocketLaunch::start() {
    object()->setActive(false);
    if (ClassMessageDialogClose* m = message.get())
        m->object()->setActive(false);
    if (px::Object* h = hand.get())
        h->setActive(false);
    NotificationCenter::GetI()->addCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE,
                                            this, &ClassShowOnCamHideOnRocketLaunch::show);
}

void ClassShowOnCamHideOnRocketLaunch::onDestroy() {
    // Which of the two is registered depends on how far the hint got, so both are taken off:
    // neither may outlive the behaviour.
    NotificationCenter* bus = NotificationCenter::GetI();
    bus->removeCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
                        &ClassShowOnCamHideOnRocketLaunch::show);
    bus->removeCallback(ClassEventsName::ROCKET_LAUNCH, this,
                        &ClassShowOnCamHideOnRocketLaunch::rocketLaunch);
}

void ClassShowOnCamHideOnRocketLaunch::show(px::Behaviour*) {
    NotificationCenter* bus = NotificationCenter::GetI();
    bus->removeCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
                        &ClassShowOnCamHideOnRocketLaunch::show);
    object()->setActive(true);
    if (ClassMessageDialogClose* m = message.get())
        m->show({this, &ClassShowOnCamHideOnRocketLaunch::destroySelf});
    if (px::Object* h = hand.get())
        h->setActive(true);
    bus->addCallback(ClassEventsName::ROCKET_LAUNCH, this,
                     &ClassShowOnCamHideOnRocketLaunch::rocketLaunch);
}

void ClassShowOnCamHideOnRocketLaunch::rocketLaunch(px::Behaviour*) {
    NotificationCenter::GetI()->removeCallback(ClassEventsName::ROCKET_LAUNCH, this,
                                               &ClassShowOnCamHideOnRocketLaunch::rocketLaunch);
    ClassMessageDialogClose* m = message.get();
    // An open message is closed and the rest is left to the callback it got in show. With no
    // message, or one no longer active, there is no closing to wait for, so the hint removes
    // itself here.
    if (m && m->object()->activeInHierarchy())
        m->close();
    else
        destroySelf();
}

void ClassShowOnCamHideOnRocketLaunch::destroySelf() {
    world().destroy(object());
}
