/*
 * Shows achievements or the leaderboard on one shared text board and lets the player sign out. The
 * panel opens on achievements; for either view the service is first asked to show its own screen,
 * and the board is written only when that call returns false. The local services return false for
 * both, so the board then shows what they keep in the preferences store.
 */
#include "services/ClassPanelGooglePlay.h"

#include <string>

#include "core/ClassLocalizeText.h"
#include "core/ClassSharePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ClassGameServices.h"
#include "services/ClassLocalGameServices.h"

PX_REGISTER(ClassPanelGooglePlay) {
    PX_FIELD(buttonSignOut);
    PX_FIELD(textBoard);
    PX_OP(pressAshievements);
    PX_OP(pressLeaderBoard);
    PX_OP(pressSignOut);
    PX_OP(pressClose);
}

void ClassPanelGooglePlay::start() {
    ClassBaseMovePanel::start();
    show(funcOnHide);
    pressAshievements();
}

std::string ClassPanelGooglePlay::AchievementsText() {
    size_t count = 0;
    const std::string* all = ClassGameServices::AllAchievements(count);
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        const int level = ClassGameServices::LevelOfAchievement(all[i]);
        // Stored progress is a whole number from 0 to 100, so 99 still gets the bullet and 100 the
        // tick.
        const bool done = ClassLocalGameServices::storedProgress(all[i]) >= 100;
        // The break goes before each line but the first, so the text has no empty line at its end.
        if (!text.empty())
            text += "\n";
        text += (done ? "\u2714 " : "\u2022 ") + ClassLocalizeText::GetText("Beat level") + " " +
                std::to_string(level);
    }
    return text;
}

std::string ClassPanelGooglePlay::LeaderboardText() {
    const int best =
        ClassLocalGameServices::storedScore(ClassGameServices::leaderboard_levels_beaten);
    return ClassLocalizeText::GetText("Levels beaten") + "\n" + std::to_string(best);
}

void ClassPanelGooglePlay::pressAshievements() {
    ClassGameServices& services = ClassGameServices::GetI();
    // For a signed-out player the board keeps the text it had.
    if (!services.isAuthenticated() || services.showAchievements())
        return;
    if (px::Text* board = textBoard.get())
        board->text = AchievementsText();
}

void ClassPanelGooglePlay::pressLeaderBoard() {
    ClassGameServices& services = ClassGameServices::GetI();
    if (!services.isAuthenticated() ||
        services.showLeaderboard(ClassGameServices::leaderboard_levels_beaten))
        return;
    // Reached only when signed in and without a platform screen, as in pressAshievements.
    if (px::Text* board = textBoard.get())
        board->text = LeaderboardText();
}

void ClassPanelGooglePlay::pressSignOut() {
    ClassGameServices::GetI().signOut();
    // Disabled before hiding, so a second press cannot sign out again while the panel is leaving.
    if (px::Button* button = buttonSignOut.get())
        button->interactable = false;
    ClassSharePrefs::GooglePlayWasAutorize(0);
    hide();
}

void ClassPanelGooglePlay::pressClose() {
    hide();
}
