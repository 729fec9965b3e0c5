/*
 * Opens itself on start and answers the buttons of the services panel. Achievements and
 * leaderboard write a log entry only while the player is authenticated; signing out clears the
 * saved authorisation mark and closes the panel.
 */
#include "ui/ClassPanelGooglePlay.h"

#include "core/ClassSharePrefs.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "services/ClassGameServices.h"

PX_REGISTER(ClassPanelGooglePlay) {
    PX_FIELD(buttonSignOut);
    PX_OP(pressAshievements);
    PX_OP(pressLeaderBoard);
    PX_OP(pressSignOut);
    PX_OP(pressClose);
}

void ClassPanelGooglePlay::start() {
    Super::start();
    show({});
}

// The services of this build have no screens of their own: what would open is logged.
void ClassPanelGooglePlay::pressAshievements() {
    if (ClassGameServices::GetI().isAuthenticated())
        px::logInfo("ClassPanelGooglePlay", "pressAshievements", "screen", "achievements");
}

void ClassPanelGooglePlay::pressLeaderBoard() {
    if (ClassGameServices::GetI().isAuthenticated())
        px::logInfo("ClassPanelGooglePlay", "pressLeaderBoard", "leaderboard",
                    ClassGameServices::leaderboard_levels_beaten);
}

void ClassPanelGooglePlay::pressSignOut() {
    // Disabled at once, so a second tap while the panel is closing cannot sign out again.
    if (px::Button* b = buttonSignOut.get())
        b->interactable = false;
    ClassSharePrefs::GooglePlayWasAutorize(0);
    hide();
}

void ClassPanelGooglePlay::pressClose() {
    hide();
}
