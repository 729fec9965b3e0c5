/*
 * Keeps the switch, the stored setting and the mute in step: start reads the store, and a click
 * flips the switch before saving and applying it.
 */
#include "ui/ClassButtonMusic.h"

#include "core/ClassMusic.h"
#include "core/ClassSharePrefs.h"

PX_REGISTER(ClassButtonMusic) {
    PX_OP(onClick);
}

void ClassButtonMusic::Init() {
    ClassMusic::SetIsMute(ClassSharePrefs::MusicOff());
}

void ClassButtonMusic::start() {
    Super::start();
    isOff = ClassSharePrefs::MusicOff();
    setStatus();
}

void ClassButtonMusic::onClick() {
    Super::onClick();
    ClassSharePrefs::MusicOff(isOff);
    ClassMusic::SetIsMute(isOff);
}
