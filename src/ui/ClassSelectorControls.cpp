/*
 * Leads the player out of the selector, by the back key or by the home button.
 */
#include "ui/ClassSelectorControls.h"

#include "platform/input/Input.h"
#include "services/ClassLinksAndNavigation.h"

PX_REGISTER(ClassSelectorControls) {
    PX_OP(pressGoHome);
}

void ClassSelectorControls::update() {
    const px::Input* input = px::Input::current();
    if (isBackWas || !input || !input->keyWentDown("back"))
        return;
    // Only the key is latched by this flag; pressGoHome neither checks nor sets it.
    isBackWas = true;
    if (ClassLinksAndNavigation::IsGoToSelectorFromLevels)
        ClassLinksAndNavigation::AllLevels(false);
    else
        ClassLinksAndNavigation::MainMenu();
}

void ClassSelectorControls::pressGoHome() {
    ClassLinksAndNavigation::MainMenu();
}
