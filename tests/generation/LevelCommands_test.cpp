// The level commands of the program: --check-level and --generate.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunGame.h"

namespace {
using testsupport::readFile;
using testsupport::runGame;
using Result = testsupport::GameRun;

// The process id and the test's name keep runs and tests apart when they share the system's
// temporary folder. The caller removes the folder when it is done.
std::filesystem::path tempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_generate_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    return dir;
}

// The source folder macro must expand to a string literal, because the pieces are joined at
// compile time. The closing space keeps the setting apart from whatever follows it.
const std::string kFixtures =
    "PYLONIX_ASSETS=" PX_TEST_SOURCE_DIR "/tests/fixtures/generation/assets ";
}  // namespace

TEST(LevelCommands, CheckLevelSaysFineOrWhatIsWrong) {
    Result fine = runGame("--check-level house1/level05");
    EXPECT_EQ(fine.code, 0) << fine.output;
    EXPECT_NE(fine.output.find("house1/level05: fine"), std::string::npos);

    // A well-formed name with no template behind it ends with code 1, like a broken level; code 2
    // is kept for arguments that are refused with the usage text.
    Result missing = runGame("--check-level house1/level99");
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.output.find("there is no level template"), std::string::npos);

    Result broken = runGame("--check-level bad/no_height", kFixtures);
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.output.find("bad/no_height: needHeight: the tower's height must be above 0"),
              std::string::npos)
        << broken.output;
}

// The program passes every level of the ten houses, from house1/level01 to house10/level100.
TEST(LevelCommands, EveryLevelOfTheGamePassesTheCheck) {
    for (int number = 1; number <= 100; ++number) {
        // Level numbers run on across the houses, ten to each, with a zero before a single digit:
        // 10 gives house1/level10, 11 gives house2/level11 and 100 gives house10/level100.
        const std::string level = "house" + std::to_string((number - 1) / 10 + 1) + "/level" +
                                  std::string(number < 10 ? "0" : "") + std::to_string(number);
        Result r = runGame("--check-level " + level);
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(level + ": fine"), std::string::npos) << r.output;
    }
}

TEST(LevelCommands, LevelNamesArePlainResourceNames) {
    // The first four hold a name that is not plain: a step up, a leading slash, an empty part, an
    // extension. The last has good names but asks for both commands at once.
    for (const char* args : {"--check-level ../assets/x", "--generate /etc/passwd",
                             "--generate a//b", "--generate house1/level01.json",
                             "--check-level house1/level01 --generate house1/level01"}) {
        SCOPED_TRACE(args);
        Result r = runGame(args);
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find("Usage: pylonix"), std::string::npos);
    }
}

TEST(LevelCommands, GenerateWritesTheTowerAndTheSameSeedGivesTheSameBytes) {
    auto dir = tempDir();
    // Returns the whole report as text. The exit code is checked with EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    auto generate = [&](const std::string& seed, const std::string& file) {
        Result r = runGame("--headless --generate house1/level07 --seed " + seed + " --report " +
                           (dir / file).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return readFile(dir / file);
    };
    std::string first = generate("42", "a.json");
    std::string again = generate("42", "b.json");
    std::string other = generate("43", "c.json");
    // The two runs write to different files, so the report must hold neither its own path nor
    // anything else that changes between runs, such as a time.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_NE(first.find("\"level\": \"house1/level07\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"seed\": 42"), std::string::npos);
    EXPECT_NE(first.find("\"height\": 120"), std::string::npos);
    // The searches depend on the report's exact spacing and key order. A first pipe of height 4
    // centred at 2 stands with its bottom at 0.
    EXPECT_NE(first.find("\"pipes\": [{\"height\": 4, \"items\": [], \"kind\": \"ClassBeton\", "
                         "\"y\": 2}"),
              std::string::npos)
        << first;

    // A failed generation must leave no report behind, so that an existing file means a finished
    // tower.
    Result bad =
        runGame("--headless --generate house1/level99 --report " + (dir / "none.json").string());
    EXPECT_EQ(bad.code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.json"));
    std::filesystem::remove_all(dir);
}
