/*
 * Loads the stored setting into the switch at start; a click flips the switch first, so the new
 * value is the one saved and applied.
 */
#include "ui/ClassButtonSound.h"

#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"

PX_REGISTER(ClassButtonSound) {
    PX_OP(onClick);
}

void ClassButtonSound::Init() {
    ClassSound::SetIsMute(ClassSharePrefs::SoundOff());
}

void ClassButtonSound::start() {
    Super::start();
    isOff = ClassSharePrefs::SoundOff();
    setStatus();
}

void ClassButtonSound::onClick() {
    Super::onClick();
    ClassSharePrefs::SoundOff(isOff);
    ClassSound::SetIsMute(isOff);
}
