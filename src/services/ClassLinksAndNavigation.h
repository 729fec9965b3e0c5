#pragma once
#include <string>

// The ways screens change scene or reach outside the game. Scenes load by name at the end of
// the frame; a name with no scene leaves the running one in place and says so in the log.
class ClassLinksAndNavigation {
public:
    static const std::string OPEN_LEVELS;  // store key of the scene-change flag
    static bool IsGoToSelectorFromLevels;
    static bool IsGoToLevelFromMenu;

    static void MainMenu();
    static void Selector(bool isGoFromLevel);
    static void AllLevels(bool isGoFromMenu);
    static void Preloader();
    // The level-list scene of the quarter flow and the training ground.
    static void Quarters();
    static void Training();
    // Developer: every house won but the last, which is open; the highest level won is 99.
    static void OpenAll();
    // Developer: every level's stars counted and taken go back to none.
    static void ClearTakedStars();
    // Outside pages: this build has no browser hand-over; the link is logged.
    static void GameLink();
    static void LinkMaker();

private:
    static void load(const std::string& scene, int openLevels);
};
