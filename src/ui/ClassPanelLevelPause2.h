#pragma once
#include "platform/scene/AssetRef.h"
#include "platform/scene/Handle.h"
#include "ui/ClassBaseMovePanel.h"

class ClassPelenaPanel;
namespace px {
class Object;
}

// The pause panel of the level scene. The game stands still (time scale 0) only while the panel
// rests open: it opens and closes at full speed, and its own clips run on unscaled time anyway.
// A tap on the veil, the Escape key or the continue button closes it; the other buttons go to
// the selector, replay the level or ask whether to quit. A hidden switch (40 presses) shows the
// developers' group of buttons.
class ClassPanelLevelPause2 : public ClassBaseMovePanel {
    PX_BEHAVIOUR(ClassPanelLevelPause2, ClassBaseMovePanel)
public:
    static constexpr int kPressesForDebugButtons = 40;

    px::AssetRef panelExitGame;
    px::Handle<ClassPelenaPanel> pelenaPanel;
    int n = 0;
    px::Handle<px::Object> debugButtion;

    void start() override;
    void update() override;
    void onDestroy() override;
    void onShow() override;
    void hide() override;

    void pressSelector();
    void pressExit();
    void pressReplay();
    void pressVisibleDebugButtons();
    // The developers' switch of the auto-play tester: the level goes on by itself, or is the
    // player's again.
    void pressAutoTest();

    // True from the moment the panel stopped the game until it lets it go again.
    bool isGamePaused() const { return isGamePaused_; }

private:
    void pauseGame();
    void resumeGame();
    bool isGamePaused_ = false;
};
