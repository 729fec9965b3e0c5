#include "services/ClassLinksAndNavigation.h"

#include "core/ClassFlags.h"
#include "core/ClassSharePrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"

const std::string ClassLinksAndNavigation::OPEN_LEVELS = "OPEN_LEVELS";
bool ClassLinksAndNavigation::IsGoToSelectorFromLevels = false;
bool ClassLinksAndNavigation::IsGoToLevelFromMenu = false;

namespace {
constexpr const char* kGameLink = "https://pylonix.example/store";
constexpr const char* kMakerLink = "https://pylonix.example";
}  // namespace

void ClassLinksAndNavigation::load(const std::string& scene, int openLevels) {
    px::PrefsStore::current().setInt(OPEN_LEVELS, openLevels);
    if (px::World* world = px::World::current())
        world->loadScene(scene);
}

void ClassLinksAndNavigation::MainMenu() {
    load("Menu", 0);
}

void ClassLinksAndNavigation::Selector(bool isGoFromLevel) {
    IsGoToSelectorFromLevels = isGoFromLevel;
    load("Selector", 0);
}

void ClassLinksAndNavigation::AllLevels(bool isGoFromMenu) {
    IsGoToLevelFromMenu = isGoFromMenu;
    load("AllLevels", 1);
}

void ClassLinksAndNavigation::Quarters() {
    load("Quarters", 1);
}

void ClassLinksAndNavigation::Training() {
    load("Training", 1);
}

void ClassLinksAndNavigation::Preloader() {
    load("Preloader", 0);
}

void ClassLinksAndNavigation::OpenAll() {
    for (int house = 0; house <= ClassFlags::CountHouses; ++house)
        ClassSharePrefs::SetStatusHouse(house, ClassSharePrefs::HOUSE_WIN_FULL);
    // Statuses only rise, so the last house is written open directly.
    px::PrefsStore::current().setInt(
        ClassSharePrefs::PREF_HOUSE_STATUS + "-" + std::to_string(ClassFlags::CountHouses),
        ClassSharePrefs::HOUSE_OPEN);
    ClassSharePrefs::HouseSelected(ClassFlags::CountHouses);
    ClassSharePrefs::LevelSelected(ClassFlags::CountLevels - 1);
    ClassSharePrefs::MaxLevelBeWin(ClassFlags::CountLevels - 1);
}

void ClassLinksAndNavigation::ClearTakedStars() {
    for (int level = 0; level <= ClassFlags::CountLevels; ++level) {
        ClassSharePrefs::SetAllStarsOnLevel(level, 0);
        ClassSharePrefs::ClearTakedStarOnLevel(level);
    }
    ClassSharePrefs::SetClearTakedSolutionStar(5, 0);
    ClassSharePrefs::SetClearTakedSolutionStar(5, 1);
}

void ClassLinksAndNavigation::GameLink() {
    px::logInfo("ClassLinksAndNavigation", "GameLink", "link", kGameLink);
}

void ClassLinksAndNavigation::LinkMaker() {
    px::logInfo("ClassLinksAndNavigation", "LinkMaker", "link", kMakerLink);
}
