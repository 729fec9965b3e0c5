/*
 * Turns a list of objects off on show and on again at close, even those that were already off
 * before the panel opened.
 */
#include "ui/ClassBaseGamePanel.h"

#include "platform/scene/Object.h"

PX_REGISTER(ClassBaseGamePanel) {
    PX_FIELD(arrObjectsHideOnShow);
    PX_OP(show);
    PX_OP(close);
}

void ClassBaseGamePanel::show() {
    setObjectsActive(false);
}

void ClassBaseGamePanel::close() {
    setObjectsActive(true);
}

void ClassBaseGamePanel::setObjectsActive(bool isActive) {
    for (const auto& handle : arrObjectsHideOnShow)
        if (px::Object* o = handle.get())
            o->setActive(isActive);
}
