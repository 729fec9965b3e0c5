#pragma once
#include "core/ClassBaseAnimation.h"

// The animated strip of buttons of the main menu.
class ClassPanelButtonMenu : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassPanelButtonMenu, ClassBaseAnimation)
public:
    // Plays "panelMenuHide", which ends by calling stopPanel.
    void hide();
    void stopPanel();
};
