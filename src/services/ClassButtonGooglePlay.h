#pragma once
#include <vector>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Handle.h"
#include "ui/ClassBaseButton.h"

// The game-services button: signs the player in (by itself at start-up once he has signed in
// before) and opens the services panel, hiding the controls under it meanwhile.
class ClassButtonGooglePlay : public ClassBaseButton {
    PX_BEHAVIOUR(ClassButtonGooglePlay, ClassBaseButton)
public:
    static constexpr int kStepsBeforeAuthenticate = 20;

    px::AssetRef panelGooglePlay;
    px::Handle<px::Object> canvas;  // the panel's parent; the button's own root when empty
    bool isAutomaticConnect = false;
    std::vector<px::Handle<px::Object>> arrHideOnPress;

    void start() override;
    void tryGameCenterActivate();

private:
    void signIn();
    void authenticateNow();
    void onAuthenticated(bool isSuccess);
    void showPanel();
    void showHidden();
};
