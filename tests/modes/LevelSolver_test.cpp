// The solver and its solutions: a level is won by a search over the finger's timings, the run it
// writes wins again from a cold start of the program, and the stored solutions of levels of
// several houses still win and go on to the next level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/ClassEventsName.h"
#include "modes/devtools/ClassBalanceRun.h"
#include "modes/devtools/ClassLevelSolver.h"
#include "modes/devtools/ClassReplayCheck.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
const std::string kProgram = PX_TEST_BINARY_DIR "/pylonix";

// The frame of a replay's last line: the press of the win panel's next.
uint64_t lastFrame(const std::string& replay) {
    std::ifstream in(replay);
    uint64_t last = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            last = std::stoull(line);
    return last;
}
}  // namespace

// The first level, the game's smallest tower: a few throws from its start pipe to the jumper.
TEST(LevelSolver, WinsALevelAndItsReplayWinsAgain) {
    px::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    ClassLevelSolver::Options options;
    options.level = 0;
    options.seed = 1;
    options.seconds = 120.0;
    options.replayPath = (dir.path() / "level_001.txt").string();
    ClassLevelSolver::Result found = ClassLevelSolver::solve(options);
    ASSERT_TRUE(found.solved) << found.why;
    EXPECT_GT(found.throws, 0);
    EXPECT_GT(found.fixedSteps, 0u);
    EXPECT_GE(found.tries, found.throws);
    ASSERT_TRUE(std::filesystem::exists(options.replayPath));
    EXPECT_FALSE(std::filesystem::exists(options.replayPath + ".part"));
    ClassReplayCheck::Run again =
        ClassReplayCheck::play(kProgram, "AllLevels", 0, 1, found.frames + 60, options.replayPath);
    EXPECT_TRUE(again.won) << again.why;
    EXPECT_EQ(again.wins, 1u);
    EXPECT_EQ(again.levelAtEnd, 1) << "the win panel's next was pressed: the next level began";
}

// A search that cannot begin says why and writes nothing.
TEST(LevelSolver, ASceneThatWillNotLoadIsNoSolution) {
    px::test::TempDir dir;
    ClassLevelSolver::Options options;
    options.scene = "NoSuchScene";
    options.replayPath = (dir.path() / "none.txt").string();
    ClassLevelSolver::Result found = ClassLevelSolver::solve(options);
    EXPECT_FALSE(found.solved);
    EXPECT_NE(found.why.find("would not load"), std::string::npos) << found.why;
    EXPECT_FALSE(std::filesystem::exists(options.replayPath));
}

struct StoredSolution {
    int level;  // counted from 1
    int house;
};

class StoredSolutions : public ::testing::TestWithParam<StoredSolution> {};

TEST_P(StoredSolutions, ReplayToAWinAndTheNextLevel) {
    const StoredSolution s = GetParam();
    const std::string replay = PX_TEST_SOURCE_DIR "/tests/fixtures/replays/solutions/" +
                               ClassBalanceRun::solutionName(s.level);
    ASSERT_TRUE(std::filesystem::exists(replay)) << replay;
    ClassReplayCheck::Run run = ClassReplayCheck::play(kProgram, "AllLevels", s.level - 1, 1,
                                                       lastFrame(replay) + 120, replay);
    EXPECT_TRUE(run.won) << "level " << s.level << " of house " << s.house << ": " << run.why;
    EXPECT_EQ(run.levelAtEnd, s.level) << "the win panel's next began the next level";
}

INSTANTIATE_TEST_SUITE_P(ThreeHouses, StoredSolutions,
                         ::testing::Values(StoredSolution{5, 1}, StoredSolution{45, 5},
                                           StoredSolution{95, 10}),
                         [](const ::testing::TestParamInfo<StoredSolution>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// One level end to end: the table, its plot and the solution in the output folder.
TEST(BalanceRun, WritesTheTableThePlotAndTheSolution) {
    px::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::filesystem::path out = dir.path() / "balance";
    testsupport::GameRun r =
        testsupport::runGame("--balance --levels 1 --tries 2 --jobs 1 --out " + out.string());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("[1/1] level 1 (house 1): solved"), std::string::npos) << r.output;
    const std::string table = testsupport::readFile(out / "balance.csv");
    EXPECT_EQ(table.rfind("level,house,solved,solver_fixed_steps,", 0), 0u) << table;
    EXPECT_NE(table.find("\n1,1,yes,"), std::string::npos) << table;
    EXPECT_NE(table.find(",2,"), std::string::npos) << "two tries:\n" << table;
    EXPECT_NE(table.find("\nall,,1,"), std::string::npos) << table;
    EXPECT_TRUE(std::filesystem::is_regular_file(out / "balance.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(out / "solutions" / "level_001.txt"));
}

// The output folder comes from the command line: something there that is no folder is left as
// it is, and the run says so and fails.
TEST(BalanceRun, RefusesAnOutputThatIsNoFolder) {
    px::test::TempDir dir;
    const std::filesystem::path file = dir.path() / "notes.txt";
    std::ofstream(file) << "keep me";
    testsupport::GameRun r =
        testsupport::runGame("--balance --levels 1 --tries 1 --out " + file.string());
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("is there and is no folder"), std::string::npos) << r.output;
    EXPECT_EQ(testsupport::readFile(file), "keep me");
}
