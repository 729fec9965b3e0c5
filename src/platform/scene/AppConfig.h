#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace px {

// The command line of the game, read the way desktop programs read theirs.
struct AppConfig {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    int width = 540;
    int height = 960;
    bool sizeGiven = false;
    // The start-up scene: its intro leads to the menu.
    std::string scene = "Preloader";
    bool sceneGiven = false;
    int frames = 0;  // 0: run until closed (a headless run needs --frames)
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string lang;  // "ru", "en" or empty (from the environment)
    // "low", "standard" or empty (the game rates the device itself): the look to draw.
    std::string quality;
    // --skin-level N: the level scene wears the skin of level N, whatever level it plays
    // (pictures of each house's mood); -1 when not given.
    int skinLevel = -1;
    std::string dataDir;
    std::string report;
    std::string record;
    std::string replay;
    std::string screenshot;
    std::string checkLevel;  // --check-level NAME: validate a level template, then exit
    std::string generate;    // --generate NAME: build one level's tower without playing
    // --adverts ok|fail|never|close-early: how the local rewarded adverts behave this run
    // (empty: as the advert settings say).
    std::string adverts;
    // --level N: the level scene starts at the game's level N (1 to 100) instead of the stored
    // one; stored as the level's number in the game (0 to 99), -1 when not given.
    int startLevel = -1;
    // --autoplay: the level scene's auto-play tester rides on the hero from the start.
    bool autoplay = false;
    // --balance: every level of --levels A-B (1 to 100) is played --tries N times by the tester
    // and solved by the solver; the table, its plot and the solutions go into --out DIR.
    bool balance = false;
    int balanceFirst = 1;
    int balanceLast = 100;
    int balanceTries = 10;
    std::string balanceOut = "balance";
    int jobs = 0;  // --jobs N: levels played at once (0: one per core)

    // Parses argv; on a bad command line returns nothing and sets error.
    static std::optional<AppConfig> parse(int argc, const char* const* argv, std::string& error);
    static std::string usage();

    // The configuration of this run (tests leave it at its defaults).
    static AppConfig& current();

    // What runs --check-level and --generate (the game's generation sets them; the program
    // knows no levels). Each returns the exit code.
    using LevelCommand = int (*)(const AppConfig& config);
    static LevelCommand& checkLevelCommand();
    static LevelCommand& generateCommand();
    // What runs --balance (the game's developer tools set it).
    static LevelCommand& balanceCommand();
    // A level name is a plain resource name: words of letters, digits, '_' and '-' joined by
    // single '/', so it never reaches outside the levels folder.
    static bool isPlainLevelName(const std::string& name);
};

}  // namespace px
