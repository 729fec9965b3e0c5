// The whole chain from the outside: recorded taps on the touch area climb the sandbox tower.
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"

namespace {
nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

}  // namespace

TEST(SandboxClimb, RecordedTapsClimbAtLeastTenPipes) {
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_sandbox_climb_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto [code, output] =
        testsupport::runGame("--headless --scene Sandbox --frames 900 --replay " PX_TEST_SOURCE_DIR
                             "/tests/fixtures/replays/sandbox_climb.txt --report " +
                             (dir / "report.json").string());
    ASSERT_EQ(code, 0) << output;
    nlohmann::json report = readJson(dir / "report.json");
    // The top of the tenth pipe of the tower, from the scene itself.
    nlohmann::json scene = readJson(PX_TEST_SOURCE_DIR "/assets/scenes/Sandbox.json");
    float tenthTop = 0;
    for (const auto& object : scene["objects"])
        if (object["name"] == "Tower") {
            const auto& pipe = object["children"][9];
            tenthTop = pipe["position"][1].get<float>() + pipe["scale"][1].get<float>() / 2;
        }
    ASSERT_GT(tenthTop, 0.0f);
    EXPECT_TRUE(report["hero"]["alive"].get<bool>());
    EXPECT_GT(report["hero"]["pos"][1].get<float>(), tenthTop) << report.dump();
    EXPECT_EQ(report["events"]["HERO_HIT_BETON"].get<int>(), 8);
}
