#pragma once
#include <string>

// The scenes the in-level panels lead to, and the one way they go there: every load asked from
// a panel or a mode passes through Load, so they all go through the fade.
class ClassSceneNames {
public:
    static const std::string Menu;
    static const std::string Selector;
    static const std::string AllLevels;
    static const std::string Preloader;
    static const std::string Runner;

    // Loads the scene at the end of the frame; the game is never left standing still by a
    // pause that was open when the load was asked for.
    static void Load(const std::string& name);
};
