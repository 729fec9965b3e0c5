// The program from the outside: flags, exit codes, the report, record and replay.
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/RunGame.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/scene/AppConfig.h"

namespace {
using testsupport::readFile;
using Result = testsupport::GameRun;
Result runGame(const std::string& args) {
    return testsupport::runGame(args);
}

std::filesystem::path tempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_app_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TEST(CommandLine, BadUsagePrintsUsageAndExitsTwo) {
    for (const char* args : {"--bogus", "--frames", "--frames zero", "--size 10", "--lang fr",
                             "--headless", "--scene ../etc"}) {
        SCOPED_TRACE(args);
        Result r = runGame(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.output.find("Usage: pylonix"), std::string::npos);
    }
    EXPECT_EQ(runGame("--help").code, 0);
    EXPECT_NE(runGame("--version").output.find("pylonix "), std::string::npos);
}

TEST(CommandLine, ParsesTheDesktopForms) {
    const char* argv[] = {"pylonix", "--size=720x1280", "--seed",   "42", "--lang",
                          "ru",      "--headless",      "--frames", "3"};
    std::string error;
    auto c = px::AppConfig::parse(9, argv, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->width, 720);
    EXPECT_EQ(c->height, 1280);
    EXPECT_EQ(c->seed, 42u);
    EXPECT_EQ(c->lang, "ru");
    EXPECT_EQ(c->frames, 3);
}

TEST(CommandLine, HeadlessRunWritesTheReport) {
    auto dir = tempDir();
    Result r = runGame("--headless --frames 120 --seed 7 --report " + (dir / "r.json").string());
    ASSERT_EQ(r.code, 0) << r.output;
    std::string report = readFile(dir / "r.json");
    EXPECT_NE(report.find("\"frames\": 120"), std::string::npos) << report;
    EXPECT_NE(report.find("\"fixedSteps\": 100"), std::string::npos) << report;
    EXPECT_NE(report.find("\"seed\": 7"), std::string::npos) << report;
    EXPECT_NE(report.find("\"scene\": \"Sandbox\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"events\": {"), std::string::npos) << report;
}

TEST(CommandLine, ARecordedRunReplaysFrameForFrame) {
    auto dir = tempDir();
    {
        std::ofstream script(dir / "taps.txt");
        script << "# a tap and the space bar\n3 down 270 480\n5 up 270 480\n9 key space down\n"
                  "10 key space up\n";
    }
    Result first = runGame("--headless --frames 20 --replay " + (dir / "taps.txt").string() +
                           " --record " + (dir / "again.txt").string());
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_EQ(readFile(dir / "again.txt"),
              "3 down 270 480\n5 up 270 480\n9 key space down\n10 key space up\n");

    {
        std::ofstream bad(dir / "bad.txt");
        bad << "1 down 2 3\n2 jump 1 1\n";
    }
    Result broken = runGame("--headless --frames 5 --replay " + (dir / "bad.txt").string());
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.output.find("bad.txt:2:"), std::string::npos) << broken.output;
    Result missingScene = runGame("--headless --frames 5 --scene NoSuchScene");
    EXPECT_EQ(missingScene.code, 1);
    EXPECT_NE(missingScene.output.find("scenes/NoSuchScene.json: no such scene"),
              std::string::npos);
}
