/*
 * Flips one flag on each click and mirrors it onto two objects with opposite active states; a
 * handle that resolves to nothing is skipped.
 */
#include "ui/ClassBaseButtonOnOff.h"

#include "platform/scene/Object.h"

PX_REGISTER(ClassBaseButtonOnOff) {
    PX_FIELD(isOff);
    PX_FIELD(objOn);
    PX_FIELD(objOff);
    PX_OP(onClick);
}

void ClassBaseButtonOnOff::onClick() {
    isOff = !isOff;
    setStatus();
}

void ClassBaseButtonOnOff::setStatus() {
    if (px::Object* on = objOn.get())
        on->setActive(!isOff);
    if (px::Object* off = objOff.get())
        off->setActive(isOff);
}
