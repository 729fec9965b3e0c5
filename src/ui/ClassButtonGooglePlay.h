#pragma once
#include <vector>

#include "platform/scene/AssetRef.h"
#include "ui/ClassBaseButton.h"

// The game-services button of the drawer: signs the player in when needed and opens the panel of
// achievements, leaderboard and sign-out.
class ClassButtonGooglePlay : public ClassBaseButton {
    PX_BEHAVIOUR(ClassButtonGooglePlay, ClassBaseButton)
public:
    px::AssetRef panelGooglePlay;
    bool isAutomaticConnect = false;
    std::vector<px::Handle<px::Object>> arrHideOnPress;

    void start() override;
    void tryGameCenterActivate();

private:
    void signIn();
    void onSignedIn();
    void panelClosed();
    void setHidden(bool hidden);
};
