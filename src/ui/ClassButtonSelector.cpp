#include "ui/ClassButtonSelector.h"

#include "ui/ClassLevelInSelector.h"

PX_REGISTER(ClassButtonSelector) {}

void ClassButtonSelector::start() {
    Super::start();
    // The houses open once any level was won, the very first one included (a win of level 0
    // leaves the highest won level at 0, as on a fresh store).
    setInteractable(ClassLevelInSelector::IsAnyLevelWon());
}
