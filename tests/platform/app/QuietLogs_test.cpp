// What the program says on stderr in ordinary situations: a line for news, a warning for a
// loss, never an error for something that was chosen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> linesWith(const std::string& output, const std::string& part) {
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos)
            found.push_back(line);
    return found;
}

struct QuietCase {
    const char* name;
    const char* environment;
    std::string args;
    const char* saidOnce;  // a line that must appear exactly once ("" for none)
    int warnings;          // how many warning lines
    const char* never;     // a part no line may hold
};

class QuietLogs : public ::testing::TestWithParam<QuietCase> {};

TEST_P(QuietLogs, SaysWhatHappensOnceAndNothingAsAnError) {
    const QuietCase& c = GetParam();
    px::test::TempDir dir;
    std::string args = c.args;
    if (size_t at = args.find("DIR"); at != std::string::npos)
        args.replace(at, 3, dir.path().string());
    // A session's runtime folder of its own: without one, the desktop's sound and window
    // libraries complain on stderr, which is the machine's business, not the game's.
    std::string environment = "XDG_RUNTIME_DIR=" + dir.path().string() + " " + c.environment;
    testsupport::GameRun r = testsupport::runGame(args, environment);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(linesWith(r.output, "error:").empty()) << r.output;
    EXPECT_EQ(int(linesWith(r.output, "warning:").size()), c.warnings) << r.output;
    if (*c.saidOnce) {
        EXPECT_EQ(linesWith(r.output, c.saidOnce).size(), 1u) << r.output;
    }
    EXPECT_TRUE(linesWith(r.output, c.never).empty()) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, QuietLogs,
    ::testing::Values(
        QuietCase{"HeadlessOnMemory", "", "--headless --frames 30", "store=memory", 0,
                  "PrefsStore open"},
        // A window (on the offscreen driver) with sound from the start, through
        // three climbs. The GL driver keeps allocations for the life of the
        // process: leaks are not what this case is about.
        QuietCase{"NoSoundDevice", "ALSOFT_DRIVERS=no-such-driver ASAN_OPTIONS=detect_leaks=0 ",
                  "--frames 240 --scene Sandbox --data-dir DIR --replay " PX_TEST_SOURCE_DIR
                  "/tests/fixtures/replays/sandbox_climb.txt",
                  "sound=off", 1, "AudioClip"},
        QuietCase{"CheckLevelOpensNoDevice", "", "--check-level house1/level03", "", 0,
                  "device=OpenAL"},
        QuietCase{"GenerateOpensNoDevice", "",
                  "--headless --generate house1/level03 --report DIR/t.json", "", 0,
                  "device=OpenAL"},
        QuietCase{"GenerateOpensNoWindow", "",
                  "--headless --generate house1/level03 --report DIR/t.json", "", 0,
                  "Window open"}),
    [](const auto& info) { return std::string(info.param.name); });

// The auto-play tester's flag is listed now that the tester plays: a run with it works.
TEST(Help, ListsOnlyFlagsThatWork) {
    testsupport::GameRun help = testsupport::runGame("--help");
    EXPECT_NE(help.output.find("--autoplay"), std::string::npos) << help.output;
    px::test::TempDir dir;
    const std::string report = (dir.path() / "r.json").string();
    testsupport::GameRun played = testsupport::runGame(
        "--headless --scene AllLevels --frames 300 --autoplay --report " + report);
    EXPECT_EQ(played.code, 0) << played.output;
    EXPECT_NE(testsupport::readFile(report).find("\"EVENT_TAP_DOWN\""), std::string::npos)
        << "the tester tapped";
}

}  // namespace
