/*
 * Gathers the scene changes and outside links that the screens ask for. A scene change first
 * stores OPEN_LEVELS, and for the selector and the level list also a static flag telling where the
 * player came from, then asks ClassFade to load. The link methods share openLink, which loads the
 * settings and passes one of their fields to ClassLinkOpener. OpenAll and ClearTakedStars only
 * rewrite saved progress and load no scene.
 */
#include "services/ClassLinksAndNavigation.h"

#include "core/ClassFade.h"
#include "core/ClassFlags.h"
#include "core/ClassGameController.h"
#include "core/ClassSharePrefs.h"
#include "platform/data/DataError.h"
#include "platform/scene/Log.h"
#include "platform/store/PrefsStore.h"
#include "services/ClassLinkOpener.h"
#include "services/ClassLinkSettings.h"

bool ClassLinksAndNavigation::IsGoToSelectorFromLevels = false;
bool ClassLinksAndNavigation::IsGoToLevelFromMenu = false;

namespace {
void setOpenLevels(int value) {
    px::PrefsStore::current().setInt(ClassGameController::OPEN_LEVELS, value);
}

// The links are checked when the game starts; a file gone bad since is logged, not opened.
void openLink(std::string ClassLinkSettings::*which, const char* op) {
    try {
        // The caller names the field through a pointer to member. Load checks every link, so a bad
        // makerLink also keeps the store page from opening.
        ClassLinkOpener::Open(ClassLinkSettings::Load().*which);
    } catch (const px::DataError& e) {
        px::logWarning("ClassLinksAndNavigation", op, "problem", e.what());
    }
}
}  // namespace

void ClassLinksAndNavigation::MainMenu() {
    setOpenLevels(0);
    ClassFade::LoadScene("Menu", true);
}

void ClassLinksAndNavigation::Selector(bool isGoFromLevel) {
    // The origin and OPEN_LEVELS are set before the load is requested, so they are in place
    // whenever the new scene reads them.
    IsGoToSelectorFromLevels = isGoFromLevel;
    setOpenLevels(0);
    ClassFade::LoadScene("Selector", true);
}

void ClassLinksAndNavigation::Reset() {
    // Set to 1 again before the current scene is reloaded, as for the other ways into a level.
    setOpenLevels(1);
    ClassFade::ReloadScene();
}

void ClassLinksAndNavigation::AllLevels(bool isGoFromMenu) {
    IsGoToLevelFromMenu = isGoFromMenu;
    setOpenLevels(1);
    ClassFade::LoadScene("AllLevels", true);
}

void ClassLinksAndNavigation::Quarters() {
    setOpenLevels(1);
    ClassFade::LoadScene("Quarters", true);
}

void ClassLinksAndNavigation::Training() {
    setOpenLevels(1);
    ClassFade::LoadScene("Training", true);
}

void ClassLinksAndNavigation::Preloader() {
    setOpenLevels(0);
    ClassFade::LoadScene("Preloader", true);
}

void ClassLinksAndNavigation::OpenAll() {
    // Houses are numbered 1 to CountHouses and statuses only rise: the last house is raised to
    // open only, so it is never marked won before its lever.
    for (int house = 1; house < ClassFlags::CountHouses; ++house)
        ClassSharePrefs::SetStatusHouse(house, ClassSharePrefs::HOUSE_WIN_FULL);
    ClassSharePrefs::SetStatusHouse(ClassFlags::CountHouses, ClassSharePrefs::HOUSE_OPEN);
    ClassSharePrefs::HouseSelected(ClassFlags::CountHouses);
    // Levels are numbered from 0, unlike houses, so the last one is CountLevels - 1; with 100
    // levels that is 99.
    ClassSharePrefs::LevelSelected(ClassFlags::CountLevels - 1);
    ClassSharePrefs::MaxLevelBeWin(ClassFlags::CountLevels - 1);
}

void ClassLinksAndNavigation::ClearTakedStars() {
    for (int level = 0; level < ClassFlags::CountLevels; ++level) {
        // Each level loses both its star total and its record of taken stars.
        ClassSharePrefs::SetAllStarsOnLevel(level, 0);
        ClassSharePrefs::ClearTakedStarOnLevel(level);
    }
    ClassSharePrefs::SetClearTakedSolutionStar(5, 0);
    ClassSharePrefs::SetClearTakedSolutionStar(5, 1);
}

void ClassLinksAndNavigation::GameLink() {
    openLink(&ClassLinkSettings::androidStoreLink, "GameLink");
}

void ClassLinksAndNavigation::LinkMaker() {
    openLink(&ClassLinkSettings::makerLink, "LinkMaker");
}

void ClassLinksAndNavigation::Share() {
    px::logInfo("ClassLinksAndNavigation", "Share", "page", "the game's store page");
    // Opens the same page as GameLink; only the name in the log differs.
    openLink(&ClassLinkSettings::androidStoreLink, "Share");
}
