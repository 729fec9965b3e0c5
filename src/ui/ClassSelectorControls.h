#pragma once
#include "platform/scene/Behaviour.h"

// The selector's back key: back to the level scene when the selector was entered from a level,
// otherwise to the menu; once a scene. The home button goes to the menu.
class ClassSelectorControls : public px::Behaviour {
    PX_BEHAVIOUR(ClassSelectorControls, px::Behaviour)
public:
    void update() override;
    void pressGoHome();

private:
    bool isBackWas = false;
};
