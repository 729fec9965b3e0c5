// The program from the outside: flags, exit codes, the report, record and replay.
#include <sys/stat.h>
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

// The process id and the test's name keep parallel runs and different tests in separate folders.
// Call it from inside a running test: outside one, current_test_info returns null.
std::filesystem::path tempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_app_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TEST(CommandLine, BadUsagePrintsUsageAndExitsTwo) {
    // Each string is a whole argument line. Levels run from 1 to 100 and a range must not fall, so
    // 0, 101 and 5-2 are all refused, as is asking for two tools at once.
    for (const char* args :
         {"--bogus", "--frames", "--frames zero", "--size 10", "--lang fr", "--headless",
          "--scene ../etc", "--level 0", "--level 101", "--levels 5-2", "--levels 0-3",
          "--levels 1-101", "--tries 0", "--jobs 0", "--balance --generate house1/level01"}) {
        SCOPED_TRACE(args);
        Result r = runGame(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.output.find("Usage: pylonix"), std::string::npos);
    }
    // Help that was asked for is a success, unlike the usage text printed after a mistake.
    EXPECT_EQ(runGame("--help").code, 0);
    EXPECT_NE(runGame("--version").output.find("pylonix "), std::string::npos);
}

TEST(CommandLine, ParsesTheDesktopForms) {
    const char* argv[] = {"pylonix", "--size=720x1280", "--seed",   "42", "--lang",
                          "ru",      "--headless",      "--frames", "3"};
    std::string error;
    // The count includes the program's name and must match the array, or the last flags are never
    // read. Parsing here, without starting the program, lets the fields be checked directly.
    auto c = px::AppConfig::parse(9, argv, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->width, 720);
    EXPECT_EQ(c->height, 1280);
    EXPECT_EQ(c->seed, 42u);
    EXPECT_EQ(c->lang, "ru");
    EXPECT_EQ(c->frames, 3);
}

TEST(CommandLine, ParsesTheLevelToolsForms) {
    const char* argv[] = {"pylonix", "--balance", "--levels", "11-30",   "--tries=4", "--out",
                          "b",       "--jobs",    "3",        "--level", "12",        "--autoplay"};
    std::string error;
    auto c = px::AppConfig::parse(12, argv, error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->balance);
    // The range keeps the numbers as typed, while --level is moved down by one.
    EXPECT_EQ(c->balanceFirst, 11);
    EXPECT_EQ(c->balanceLast, 30);
    EXPECT_EQ(c->balanceTries, 4);
    EXPECT_EQ(c->balanceOut, "b");
    EXPECT_EQ(c->jobs, 3);
    EXPECT_EQ(c->startLevel, 11) << "the player's level 12 is the game's number 11";
    EXPECT_TRUE(c->autoplay);
}

TEST(CommandLine, HeadlessRunWritesTheReport) {
    auto dir = tempDir();
    Result r = runGame("--headless --frames 120 --seed 7 --report " + (dir / "r.json").string());
    ASSERT_EQ(r.code, 0) << r.output;
    std::string report = readFile(dir / "r.json");
    EXPECT_NE(report.find("\"frames\": 120"), std::string::npos) << report;
    // Six frames make five fixed steps: 120 frames of 1/60 s last 2 s, which holds 100 steps of
    // 0.02 s.
    EXPECT_NE(report.find("\"fixedSteps\": 100"), std::string::npos) << report;
    EXPECT_NE(report.find("\"seed\": 7"), std::string::npos) << report;
    EXPECT_NE(report.find("\"scene\": \"Preloader\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"events\": {"), std::string::npos) << report;
}

TEST(CommandLine, ARecordedRunReplaysFrameForFrame) {
    auto dir = tempDir();
    {
        // The inner block closes the stream, so the script is fully on disk before the game reads
        // it.
        std::ofstream script(dir / "taps.txt");
        script << "# a tap and the space bar\n3 down 270 480\n5 up 270 480\n9 key space down\n"
                  "10 key space up\n";
    }
    Result first = runGame("--headless --frames 20 --replay " + (dir / "taps.txt").string() +
                           " --record " + (dir / "again.txt").string());
    ASSERT_EQ(first.code, 0) << first.output;
    // The recording holds the same input at the same frame numbers, but not the script's comment
    // line.
    EXPECT_EQ(readFile(dir / "again.txt"),
              "3 down 270 480\n5 up 270 480\n9 key space down\n10 key space up\n");

    {
        std::ofstream bad(dir / "bad.txt");
        bad << "1 down 2 3\n2 jump 1 1\n";
    }
    Result broken = runGame("--headless --frames 5 --replay " + (dir / "bad.txt").string());
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.output.find("bad.txt:2:"), std::string::npos) << broken.output;
    // A well-formed name with no scene behind it fails with 1 while running; the malformed
    // "../etc" above is a usage error and gives 2.
    Result missingScene = runGame("--headless --frames 5 --scene NoSuchScene");
    EXPECT_EQ(missingScene.code, 1);
    EXPECT_NE(missingScene.output.find("scenes/NoSuchScene.json: no such scene"),
              std::string::npos);
}

// An output the program cannot write to its end fails the run with a message, never in silence.
TEST(CommandLine, OutputsThatCannotBeWrittenFailTheRun) {
    auto dir = tempDir();
    { std::ofstream(dir / "taps.txt") << "1 down 270 480\n2 up 270 480\n"; }
    int ends[2];
    // ends[0] is the reading end and ends[1] the writing end. The writing end stays open here
    // until all cases have run, because the path /dev/fd/N names that very descriptor.
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);  // a pipe whose reader has gone; the program inherits its other end
    const std::string closedPipe = "/dev/fd/" + std::to_string(ends[1]);
    const std::string run = "--headless --frames 3 ";
    // /dev/full opens normally but refuses the data with a "no space" error. With buffered output
    // that error may show only at a flush or close, so checking the opening alone would miss it.
    struct Case {
        std::string args;
        std::string message;
    } cases[] = {
        {run + "--report /dev/full", "cannot write the report /dev/full to its end"},
        {run + "--report " + closedPipe, "cannot write the report " + closedPipe + " to its end"},
        {run + "--replay " + (dir / "taps.txt").string() + " --record /dev/full",
         "cannot write the record file /dev/full"},
        {run + "--screenshot /dev/full", "cannot write /dev/full"},
        {"--headless --generate house1/level01 --report /dev/full",
         "cannot write the report /dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Result r = runGame(c.args);
        // Writing to a pipe without a reader raises SIGPIPE, which by default kills a process
        // without a word. Exit code 1 with a message shows that the program got past the signal
        // and saw the failed write.
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_NE(r.output.find("pylonix: " + c.message), std::string::npos) << r.output;
    }
    ::close(ends[1]);
    // The device named is written to, never replaced by a file of the same name.
    struct stat info {};
    // Saving through a temporary file renamed over the target would turn the device into a regular
    // file, and S_ISCHR would then be false.
    ASSERT_EQ(::stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A broken settings file stops the program as a broken scene does, naming the file and place.
TEST(CommandLine, ABrokenSettingsFileStopsTheProgram) {
    auto dir = tempDir();
    std::filesystem::create_directories(dir / "settings");
    // The second gravity component is a string, and the expected place /gravity/1 counts elements
    // from 0.
    std::ofstream(dir / "settings/physics.json") << R"({"gravity": [0, "down", 0]})";
    // Playing and checking a level are separate ways into the program, and both must stop at the
    // broken settings.
    for (const char* args : {"--headless --frames 3", "--check-level house1/level01"}) {
        SCOPED_TRACE(args);
        // PYLONIX_ASSETS points this run at the temporary folder, which holds nothing but the
        // broken file.
        Result r = testsupport::runGame(args, "PYLONIX_ASSETS=" + dir.string() + " ");
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_NE(r.output.find("pylonix: settings/physics.json: /gravity/1: expected a number"),
                  std::string::npos)
            << r.output;
    }
}
