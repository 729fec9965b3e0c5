/*
 * Turns the mark by the parity of its house number and removes its animator when no pulse is
 * wanted.
 */
#include "ui/ClassWayIcon.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassWayIcon) {
    PX_FIELD(angel);
    PX_FIELD(isNeedAnim);
}

void ClassWayIcon::start() {
    ClassBaseAnimation::start();
    // Read once here, so init must come before start.
    if (!isNeedAnim)
        if (px::Animator* player = this->player())
            world().destroy(player);
}

void ClassWayIcon::init(int num, bool isNeedAnim_) {
    isNeedAnim = isNeedAnim_;
    object()->setActive(true);
    angel = num % 2 == 1 ? kTurn : -kTurn;
    object()->setLocalEulerAngles({0.0f, angel, 0.0f});
}
