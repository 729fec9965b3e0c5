#pragma once
#include <string>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Handle.h"
#include "ui/ClassBaseButton.h"

class ClassHeroControlManager;
namespace px {
class Object;
}

// The pause button of a running level: it opens the level's pause panel over the game and
// muffles the mix while the panel is there. On a desktop the Escape key and the window losing
// focus press it too, as the back key and the application pause do on a phone.
class ClassButtonPause : public ClassBaseButton {
    PX_BEHAVIOUR(ClassButtonPause, ClassBaseButton)
public:
    static constexpr float kSnapshotSeconds = 0.3f;

    px::Handle<ClassHeroControlManager> heroControlManager;
    px::AssetRef prefPanelLevelPause;
    bool isPauseShown = false;
    std::string mixerSnapshotPause = "Pause";
    std::string mixerSnapshotStart = "Start";
    // Where the panel is cloned; the button's parent when empty.
    px::Handle<px::Object> panelParent;

    void update() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

    void showPanelLevelPause();
    void onPanelHided();

private:
    // What the back key, a lost focus and a press have in common: only a shown button opens
    // the panel, and only once.
    void askForPause();
};
