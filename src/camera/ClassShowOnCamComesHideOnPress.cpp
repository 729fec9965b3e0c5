/*
 * Steps through a cycle of notifications: the camera's arrival shows the object and its message,
 * closing the message shows the hand, and the first jump hides the object again. After that a
 * replay makes it wait for the camera once more. Each handler calls dropAll and then registers for
 * the next event it needs, so one subscription is held at a time.
 */
#include "camera/ClassShowOnCamComesHideOnPress.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Object.h"
#include "ui/ClassMessageDialogClose.h"

PX_REGISTER(ClassShowOnCamComesHideOnPress) {
    PX_FIELD(message);
    PX_FIELD(hand);
}

namespace {
void setActive(px::Object* o, bool active) {
    if (o)
        o->setActive(active);
}
}  // namespace

void ClassShowOnCamComesHideOnPress::start() {
    // Everything starts hidden, and the callback registered below is what brings the object back.
    setActive(object(), false);
    if (ClassMessageDialogClose* m = message.get())
        m->object()->setActive(false);
    setActive(hand.get(), false);
    NotificationCenter::GetI()->addCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE,
                                            this, &ClassShowOnCamComesHideOnPress::show);
}

void ClassShowOnCamComesHideOnPress::onDestroy() {
    dropAll();
}

// Removes all four callbacks whichever one is held, so the handlers and onDestroy need not track
// the current stage. A new event added to the cycle must be removed here too.
void ClassShowOnCamComesHideOnPress::dropAll() {
    NotificationCenter* bus = NotificationCenter::GetI();
    bus->removeCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
                        &ClassShowOnCamComesHideOnPress::show);
    bus->removeCallback(ClassEventsName::CAM_COME_TO_HERO_NEAST, this,
                        &ClassShowOnCamComesHideOnPress::show);
    bus->removeCallback(ClassEventsName::HERO_FIRST_JUMP, this,
                        &ClassShowOnCamComesHideOnPress::firstJump);
    bus->removeCallback(ClassEventsName::REPLAY_LEVEL, this,
                        &ClassShowOnCamComesHideOnPress::replay);
}

void ClassShowOnCamComesHideOnPress::show(px::Behaviour*) {
    dropAll();
    NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_FIRST_JUMP, this,
                                            &ClassShowOnCamComesHideOnPress::firstJump);
    // The hand may still be on from the previous round; it stays hidden until messageClosed, so it
    // does not appear together with the message.
    setActive(hand.get(), false);
    setActive(object(), true);
    if (ClassMessageDialogClose* m = message.get())
        m->show({this, &ClassShowOnCamComesHideOnPress::messageClosed});
}

void ClassShowOnCamComesHideOnPress::messageClosed() {
    setActive(hand.get(), true);
}

void ClassShowOnCamComesHideOnPress::firstJump(px::Behaviour*) {
    dropAll();
    // The object is about to be hidden, but this subscription stays and lets a replay restart the
    // cycle.
    NotificationCenter::GetI()->addCallback(ClassEventsName::REPLAY_LEVEL, this,
                                            &ClassShowOnCamComesHideOnPress::replay);
    setActive(object(), false);
}

void ClassShowOnCamComesHideOnPress::replay(px::Behaviour*) {
    dropAll();
    // A replay waits for a different camera event than the first showing does, which is why show
    // is registered under two names and dropAll removes both.
    NotificationCenter::GetI()->addCallback(ClassEventsName::CAM_COME_TO_HERO_NEAST, this,
                                            &ClassShowOnCamComesHideOnPress::show);
}
