/*
 * Listens for the hero touching a jumper and sets the pause flag on the climb that posted it; a
 * sender of another type fails the cast and is ignored.
 */
#include "JumperHolder.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "scenario/ClassMoveToJumper.h"

PX_REGISTER(JumperHolder) {}

void JumperHolder::listen() {
    NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_TOUCH_JUMPER, this,
                                            &JumperHolder::HERO_TOUCH_JUMPER);
}

void JumperHolder::HERO_TOUCH_JUMPER(px::Behaviour* sender) {
    if (auto* climb = dynamic_cast<ClassMoveToJumper*>(sender))
        climb->isPauseOnTouchJumper = true;
}
