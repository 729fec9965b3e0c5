/*
 * Stores the switch inverted: calm motion saved as true loads as isOff false, and a click saves
 * the opposite of isOff.
 */
#include "ui/ClassButtonCalmMotion.h"

#include "core/ClassSharePrefs.h"

PX_REGISTER(ClassButtonCalmMotion) {
    PX_OP(onClick);
}

void ClassButtonCalmMotion::start() {
    Super::start();
    isOff = !ClassSharePrefs::CalmMotion();
    setStatus();
}

void ClassButtonCalmMotion::onClick() {
    Super::onClick();
    ClassSharePrefs::CalmMotion(!isOff);
}
