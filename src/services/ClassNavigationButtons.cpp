/*
 * Passes each button press on to one call of ClassLinksAndNavigation and keeps no state of its
 * own.
 */
#include "services/ClassNavigationButtons.h"

#include "services/ClassLinksAndNavigation.h"

// Scene data refers to these operations by name, so renaming one means changing the buttons that
// use it as well.
PX_REGISTER(ClassNavigationButtons) {
    PX_OP(pressPlay);
    PX_OP(pressSelector);
    PX_OP(pressHome);
    PX_OP(pressRate);
    PX_OP(pressShare);
    PX_OP(pressMaker);
}

void ClassNavigationButtons::pressPlay() {
    ClassLinksAndNavigation::AllLevels(true);
}

void ClassNavigationButtons::pressSelector() {
    ClassLinksAndNavigation::Selector(false);
}

void ClassNavigationButtons::pressHome() {
    ClassLinksAndNavigation::MainMenu();
}

void ClassNavigationButtons::pressRate() {
    ClassLinksAndNavigation::GameLink();
}

void ClassNavigationButtons::pressShare() {
    ClassLinksAndNavigation::Share();
}

void ClassNavigationButtons::pressMaker() {
    ClassLinksAndNavigation::LinkMaker();
}
