/*
 * Plays the strip's hide animation and stops playback on request.
 */
#include "ui/ClassPanelButtonMenu.h"

PX_REGISTER(ClassPanelButtonMenu) {
    PX_OP(hide);
    PX_OP(stopPanel);
}

void ClassPanelButtonMenu::hide() {
    playAnimate("panelMenuHide");
}

void ClassPanelButtonMenu::stopPanel() {
    stopAnimate();
}
