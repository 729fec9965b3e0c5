#include "ui/ClassButtonSelector.h"

#include "core/ClassSharePrefs.h"

PX_REGISTER(ClassButtonSelector) {}

void ClassButtonSelector::start() {
    Super::start();
    setInteractable(ClassSharePrefs::MaxLevelBeWin() > 0);
}
