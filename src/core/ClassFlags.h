#pragma once
#include <string>

// Game-wide constants and switches shared by every scene.
class ClassFlags {
public:
    // Levels in the level scene, in houses of ten.
    static constexpr int CountLevels = 100;
    static constexpr int CountHouses = 10;
    // "v" followed by the application's version, as the version text shows it.
    static const std::string Version;
    // Advert debug output on screen and in the log; follows the stored DebugAds switch.
    static bool IsDebugAdMob;
};
