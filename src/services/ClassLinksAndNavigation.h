#pragma once
#include <string>

// The ways every screen changes scene or opens an outside page. Scene changes go through the
// fading loader and keep the store's OPEN_LEVELS flag (1 while going to the level scene).
class ClassLinksAndNavigation {
public:
    static bool IsGoToSelectorFromLevels;  // the selector was entered from a level
    static bool IsGoToLevelFromMenu;       // the level scene was entered from the menu

    static void MainMenu();
    static void Selector(bool isGoFromLevel);
    static void Reset();
    static void AllLevels(bool isGoFromMenu);
    static void Preloader();
    // The level-list scene of the quarter flow and the training ground.
    static void Quarters();
    static void Training();

    // Developer: every house won but the last, which is open; the last level selected.
    static void OpenAll();
    // Developer: every level's stars forgotten.
    static void ClearTakedStars();

    // The game's store page (the Android one on a desktop), the maker's web page.
    static void GameLink();
    static void LinkMaker();
    // Nothing of its own is shared: the store page is handed to the desktop's opener.
    static void Share();
};
