#include "ui/ClassButtonMusic.h"

#include "core/ClassMusic.h"
#include "core/ClassSharePrefs.h"

void ClassButtonMusic::Init() {
    ClassMusic::SetIsMute(ClassSharePrefs::MusicOff());
}
