#pragma once
#include "platform/scene/Handle.h"
#include "ui/ClassBaseMovePanel.h"

namespace px {
class Button;
class Text;
}  // namespace px

// The game-services panel: achievements, the leaderboard, sign-out and close. It slides in by
// itself. Where the platform has no screens of its own, the panel's board lists what was
// reported: each level achievement and the best count of levels beaten.
class ClassPanelGooglePlay : public ClassBaseMovePanel {
    PX_BEHAVIOUR(ClassPanelGooglePlay, ClassBaseMovePanel)
public:
    px::Handle<px::Button> buttonSignOut;
    px::Handle<px::Text> textBoard;

    void start() override;
    void pressAshievements();
    void pressLeaderBoard();
    void pressSignOut();
    void pressClose();

    // The board's texts, in the player's language.
    static std::string AchievementsText();
    static std::string LeaderboardText();
};
