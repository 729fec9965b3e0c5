#pragma once
#include "ui/ClassBaseMovePanel.h"

namespace px {
class Button;
}

// The game-services panel: achievements, leaderboard, sign-out and close.
class ClassPanelGooglePlay : public ClassBaseMovePanel {
    PX_BEHAVIOUR(ClassPanelGooglePlay, ClassBaseMovePanel)
public:
    px::Handle<px::Button> buttonSignOut;

    // Opens itself when made (its opener may have opened it first, with its own callback).
    void start() override;

    void pressAshievements();
    void pressLeaderBoard();
    void pressSignOut();
    void pressClose();
};
