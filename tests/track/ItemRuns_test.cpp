// The items from the outside: recorded taps in the sandbox scenes with one item on the second
// pipe, and what the run report says came of it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunGame.h"

namespace {
nlohmann::json runReplay(const std::string& scene, const std::string& replay, int frames) {
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_item_run_" + scene + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto [code, output] =
        testsupport::runGame("--headless --scene " + scene + " --frames " + std::to_string(frames) +
                             " --replay " + PX_TEST_SOURCE_DIR "/tests/fixtures/replays/" + replay +
                             " --report " + (dir / "report.json").string());
    EXPECT_EQ(code, 0) << output;
    std::ifstream in(dir / "report.json");
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    std::filesystem::remove_all(dir);
    return report;
}
int count(const nlohmann::json& report, const char* event) {
    return report["events"].value(event, 0);
}
}  // namespace

TEST(ItemRuns, GrabbingThePipeOfABombOrASawKillsTheHero) {
    struct Case {
        const char* scene;
        const char* cause;
    };
    for (const Case& c : {Case{"ItemRunBomb", "ClassBomb"}, Case{"ItemRunSaw", "ClassPila"}}) {
        SCOPED_TRACE(c.scene);
        nlohmann::json report = runReplay(c.scene, "item_grab_second_pipe.txt", 200);
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["deaths"]["count"].get<int>(), 1) << report.dump();
        EXPECT_EQ(report["death"]["cause"].get<std::string>(), c.cause);
    }
}

TEST(ItemRuns, TheHelicopterLiftsTheHeroHighAndGoes) {
    nlohmann::json report = runReplay("ItemRunHelicopter", "item_helicopter_ride.txt", 500);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["deaths"]["count"].get<int>(), 0);
    EXPECT_EQ(count(report, "VERTOLET_PLAY_OVER"), 1);
    // Let go without a throw at 7.5 up, he is carried far above the sandbox's first pipes.
    EXPECT_GT(report["hero"]["pos"][1].get<float>(), 40.0f) << report.dump();
}

TEST(ItemRuns, ASwipeFiresOneRocket) {
    nlohmann::json report = runReplay("ItemRunRocket", "item_rocket_swipe.txt", 60);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(count(report, "ROCKET_LAUNCH"), 1) << report.dump();
}
