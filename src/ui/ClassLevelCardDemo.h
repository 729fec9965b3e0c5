#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassPanelDataLevel;

// The level card's show scene: it writes the level's type and mode into the store and opens
// the card for that level, so each use of the card can be looked at in a headless run.
class ClassLevelCardDemo : public px::Behaviour {
    PX_BEHAVIOUR(ClassLevelCardDemo, px::Behaviour)
public:
    px::Handle<ClassPanelDataLevel> panelDataLevel;
    int numKvartal = 0;
    int numLevelLocal = 1;
    int typeLevel = 0;
    bool isProfiMode = false;

    void start() override;
};
