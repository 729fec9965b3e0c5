#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {
class Text;
}

// A plain menu for a test level: the level's number, a fail and a win panel, replay and next.
// Reached through LevelMenu while it exists.
class ClassLevelMenu : public px::Behaviour {
    PX_BEHAVIOUR(ClassLevelMenu, px::Behaviour)
public:
    static ClassLevelMenu* LevelMenu;
    static int NumLevel;

    px::Handle<px::Text> textLevel;
    px::Handle<px::Object> panelFail;
    px::Handle<px::Object> panelWin;

    void awake() override;
    void onDestroy() override;
    void showNumLevel(int n);
    void showFail();
    void showWin();
    void clickReplay();
    void clickNext();
};
