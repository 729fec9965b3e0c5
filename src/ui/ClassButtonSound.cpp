#include "ui/ClassButtonSound.h"

#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"

void ClassButtonSound::Init() {
    ClassSound::SetIsMute(ClassSharePrefs::SoundOff());
}
