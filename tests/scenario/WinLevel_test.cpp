// A level played from the outside: recorded taps win the first level of the first house, and
// the level scene goes on to the second.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/ClassEventsName.h"
#include "support/RunGame.h"

namespace {
nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}
}  // namespace

TEST(WinLevel, RecordedTapsReachTheNextJumperAndTheLevelEnds) {
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_win_level_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto [code, output] = testsupport::runGame(
        "--headless --scene AllLevels --frames 1000 --replay " PX_TEST_SOURCE_DIR
        "/tests/fixtures/replays/win_house1_level01.txt --report " +
        (dir / "report.json").string());
    ASSERT_EQ(code, 0) << output;
    nlohmann::json report = readJson(dir / "report.json");
    const nlohmann::json& events = report["events"];
    EXPECT_EQ(events.value(ClassEventsName::HERO_TOUCH_JUMPER, 0), 1) << events.dump();
    EXPECT_EQ(events.value(ClassEventsName::PLAYER_OVERPLAY, 0), 1) << events.dump();
    // The level ended: its track was played out and the next level's climb plays.
    EXPECT_EQ(report["fragment"]["playersOver"], 1) << report.dump();
    EXPECT_EQ(report["fragment"]["type"], "ClassMoveToJumper");
    // The first level from its intro to its finale, then the second level's intro and climb.
    const std::vector<std::string> played = report["fragment"]["played"];
    EXPECT_EQ(played,
              (std::vector<std::string>{"Track_house1_level01_000: ClassIntroRotateAround",
                                        "Track_house1_level01_000: ClassMoveToJumper",
                                        "Track_house1_level01_000: ClassFragmentPause",
                                        "Track_house1_level02_045: ClassFragmentCamMoveToHero",
                                        "Track_house1_level02_045: ClassMoveToJumper"}));
    EXPECT_EQ(report["level"], 1);
    EXPECT_TRUE(report["hero"]["alive"].get<bool>());
    EXPECT_EQ(report["deaths"]["count"], 0);
    std::filesystem::remove_all(dir);
}
