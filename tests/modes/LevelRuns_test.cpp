// The level scene played from the outside: a recorded win stores the level, the report tells
// the stars, the wallet and the highest level won, and the next run starts at the next level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "platform/store/PrefsStore.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}
}  // namespace

TEST(LevelRuns, AWonLevelIsStoredAndTheNextRunStartsAtTheNextLevel) {
    px::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string common = "--headless --scene AllLevels --data-dir " + dir.path().string() +
                               " --report " + (dir.path() / "report.json").string();
    auto [code, output] =
        testsupport::runGame(common + " --frames 1020 --replay " PX_TEST_SOURCE_DIR
                                      "/tests/fixtures/replays/win_house1_level01.txt");
    ASSERT_EQ(code, 0) << output;
    nlohmann::json report = readJson(dir.path() / "report.json");
    EXPECT_EQ(report["events"].value(ClassEventsName::HERO_TOUCH_JUMPER, 0), 1) << report.dump();
    EXPECT_EQ(report["maxLevelWon"], 0);
    EXPECT_EQ(report["curLevel"], 1);  // the next level plays on in the same scene
    // and takes its house's mood when its camera has come to the hero
    EXPECT_EQ(report["skin"]["numLevel"], 1) << report.dump();
    EXPECT_EQ(report["skin"]["name"], "blue");
    EXPECT_EQ(report["wallet"], 0);
    EXPECT_EQ(report["stars"]["level"], 1);
    EXPECT_EQ(report["stars"]["target"], 0);  // the second level carries no stars

    testsupport::GameRun second = testsupport::runGame(common + " --frames 10");
    ASSERT_EQ(second.code, 0) << second.output;
    report = readJson(dir.path() / "report.json");
    EXPECT_EQ(report["level"], 1) << report.dump();
    EXPECT_EQ(report["curLevel"], 1);
    EXPECT_EQ(report["maxLevelWon"], 0);
}

// Two levels won in one run: the first, then the second on its tower turned to 45 degrees, where
// the hero keeps to the pipes through every throw and passes the plate's edge to the next jumper.
// Each win is stored, and a later run starts at the third level.
TEST(LevelRuns, TwoLevelsInARowAreWonAndTheNextRunStartsAtTheThird) {
    px::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string common = "--headless --scene AllLevels --data-dir " + dir.path().string() +
                               " --report " + (dir.path() / "report.json").string();
    auto [code, output] =
        testsupport::runGame(common + " --frames 1800 --replay " PX_TEST_SOURCE_DIR
                                      "/tests/fixtures/replays/win_house1_levels01_02.txt");
    ASSERT_EQ(code, 0) << output;
    nlohmann::json report = readJson(dir.path() / "report.json");
    EXPECT_EQ(report["events"].value(ClassEventsName::HERO_TOUCH_JUMPER, 0), 2) << report.dump();
    EXPECT_EQ(report["events"].value(ClassEventsName::PLAYER_OVERPLAY, 0), 2);
    EXPECT_EQ(report["deaths"]["count"], 0);
    EXPECT_TRUE(report["hero"]["alive"].get<bool>());
    EXPECT_EQ(report["maxLevelWon"], 1);
    EXPECT_EQ(report["level"], 2);
    EXPECT_EQ(report["hero"]["parent"], "Track_house1_level03_045");

    testsupport::GameRun second = testsupport::runGame(common + " --frames 10");
    ASSERT_EQ(second.code, 0) << second.output;
    report = readJson(dir.path() / "report.json");
    EXPECT_EQ(report["level"], 2) << report.dump();
    EXPECT_EQ(report["curLevel"], 2);
    EXPECT_EQ(report["maxLevelWon"], 1);
}

// A level with cockroaches, won by recorded taps from its start: the win is stored and the next
// level's stars are counted against the table as its tower comes.
TEST(LevelRuns, TheEighthLevelIsWonAndTheNinthCountsItsStars) {
    px::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    {
        px::PrefsStore store(dir.path());
        ASSERT_TRUE(store.setInt(ClassSharePrefs::PREF_LEVEL_SELECTED, 7));
    }
    auto [code, output] = testsupport::runGame(
        "--headless --scene AllLevels --frames 1400 --replay " PX_TEST_SOURCE_DIR
        "/tests/fixtures/replays/win_house1_level08.txt --data-dir " +
        dir.path().string() + " --report " + (dir.path() / "report.json").string());
    ASSERT_EQ(code, 0) << output;
    nlohmann::json report = readJson(dir.path() / "report.json");
    EXPECT_EQ(report["events"].value(ClassEventsName::HERO_TOUCH_JUMPER, 0), 1) << report.dump();
    EXPECT_EQ(report["deaths"]["count"], 0);
    EXPECT_EQ(report["maxLevelWon"], 7);
    EXPECT_EQ(report["curLevel"], 8);
    EXPECT_EQ(report["stars"]["level"], 8);
    EXPECT_EQ(report["stars"]["target"], 3);
}

// The levels of the first house from their own starts, on towers turned to 0, 45, -45, 90 and
// -90 (the first and the eighth have their own runs above): recorded taps reach the next jumper,
// or the tenth's roof lever, without a death, and the win is stored.
TEST(LevelRuns, EachLevelOfTheFirstHouseIsWonFromItsStart) {
    struct Case {
        int level;  // the stored level, from 0
        const char* replay;
        int frames;
        const std::string& win;  // the event that ends the level
        int curLevel;            // the level the scene is at afterwards
    };
    const std::string& jumper = ClassEventsName::HERO_TOUCH_JUMPER;
    const Case cases[] = {
        {1, "win_house1_level02.txt", 1040, jumper, 2},
        {2, "win_house1_level03.txt", 860, jumper, 3},
        {3, "win_house1_level04.txt", 1370, jumper, 4},
        {4, "win_house1_level05.txt", 990, jumper, 5},
        {5, "win_house1_level06.txt", 1030, jumper, 6},
        {6, "win_house1_level07.txt", 890, jumper, 7},
        {8, "win_house1_level09.txt", 1260, jumper, 9},
        // The house's last level ends at its roof lever and stays the scene's level.
        {9, "win_house1_level10.txt", 1410, ClassEventsName::HOUSE_WIN, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replay);
        px::test::TempDir dir;
        ASSERT_FALSE(dir.path().empty());
        {
            px::PrefsStore store(dir.path());
            ASSERT_TRUE(store.setInt(ClassSharePrefs::PREF_LEVEL_SELECTED, c.level));
        }
        auto [code, output] = testsupport::runGame(
            "--headless --scene AllLevels --frames " + std::to_string(c.frames) +
            " --replay " PX_TEST_SOURCE_DIR "/tests/fixtures/replays/" + c.replay + " --data-dir " +
            dir.path().string() + " --report " + (dir.path() / "report.json").string());
        ASSERT_EQ(code, 0) << output;
        nlohmann::json report = readJson(dir.path() / "report.json");
        EXPECT_EQ(report["events"].value(c.win, 0), 1) << report.dump();
        EXPECT_EQ(report["deaths"]["count"], 0);
        EXPECT_EQ(report["maxLevelWon"], c.level);
        EXPECT_EQ(report["curLevel"], c.curLevel);
    }
}

// A turned jumper hands the hero over to its track where a start of that level puts him: on the
// first pipe, facing it from the same distance, not under the plate out of his hands' reach.
TEST(LevelRuns, TheTurnedJumperHandsTheHeroOverWhereTheNextLevelStarts) {
    px::test::TempDir reached;
    px::test::TempDir started;
    ASSERT_FALSE(reached.path().empty());
    ASSERT_FALSE(started.path().empty());
    {
        px::PrefsStore store(started.path());
        ASSERT_TRUE(store.setInt(ClassSharePrefs::PREF_LEVEL_SELECTED, 1));
    }
    auto run = [](const px::test::TempDir& dir, const std::string& more) {
        testsupport::GameRun r =
            testsupport::runGame("--headless --scene AllLevels --data-dir " + dir.path().string() +
                                 " --report " + (dir.path() / "report.json").string() + " " + more);
        EXPECT_EQ(r.code, 0) << r.output;
        return readJson(dir.path() / "report.json");
    };
    nlohmann::json afterTurn = run(reached, "--frames 1000 --replay " PX_TEST_SOURCE_DIR
                                            "/tests/fixtures/replays/win_house1_level01.txt");
    nlohmann::json atStart = run(started, "--frames 150");
    ASSERT_EQ(afterTurn["events"].value(ClassEventsName::HERO_TOUCH_JUMPER, 0), 1)
        << afterTurn.dump();
    ASSERT_EQ(afterTurn["angle"], 45);
    ASSERT_EQ(atStart["angle"], 45);
    EXPECT_EQ(afterTurn["hero"]["parent"], "Track_house1_level02_045");
    EXPECT_EQ(afterTurn["hero"]["parent"], atStart["hero"]["parent"]);
    for (const char* key : {"localPos", "localAngles"})
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(afterTurn["hero"][key][i].get<double>(),
                        atStart["hero"][key][i].get<double>(), 1e-3)
                << key << " " << i << "\n"
                << afterTurn["hero"].dump() << "\n"
                << atStart["hero"].dump();
}
