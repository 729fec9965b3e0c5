#pragma once
#include "platform/scene/Behaviour.h"

// The selector's way back: the back key returns to the level when the selector was opened from
// one, otherwise to the menu; the home button goes to the menu.
class ClassSelectorControls : public px::Behaviour {
    PX_BEHAVIOUR(ClassSelectorControls, px::Behaviour)
public:
    bool isBackWas = false;

    void update() override;
    void pressGoHome();
};
