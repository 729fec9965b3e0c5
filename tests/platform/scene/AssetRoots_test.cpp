// Where the program finds its assets: an override, an installed tree, or the build tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/AssetRoots.h"
#include "support/TempDir.h"

namespace {

// A null override means none was given, and an empty one counts the same. The expected value is a
// word, not a path, because the temporary folder is known only once the test runs.
struct RootCase {
    const char* name;
    const char* override;
    const char* programDir;  // under the temporary folder ("" for an unknown program folder)
    const char* expected;    // "OVERRIDE", "INSTALLED" or "BUILD"
};

class AssetRootsChoice : public ::testing::TestWithParam<RootCase> {};

TEST_P(AssetRootsChoice, PicksTheFirstThatApplies) {
    const RootCase& c = GetParam();
    px::test::TempDir dir;
    // An installed prefix "game" and a bare bin folder "other" beside an empty share/pylonix.
    std::filesystem::create_directories(dir.path() / "game/bin");
    // The scenes folder is what marks an installed tree: "other" has the same layout without it
    // and falls through to the build tree.
    std::filesystem::create_directories(dir.path() / "game/share/pylonix/scenes");
    std::filesystem::create_directories(dir.path() / "other/bin");
    std::filesystem::create_directories(dir.path() / "other/share/pylonix");
    // No folder is made for this path, yet it is still the answer when nothing else applies.
    const std::filesystem::path build = dir.path() / "build/assets";
    // Joining an empty string would give the temporary folder itself, so an unknown program folder
    // needs a truly empty path.
    const std::filesystem::path program =
        *c.programDir ? dir.path() / c.programDir : std::filesystem::path();

    std::filesystem::path chosen = px::AssetRoots::choose(c.override, program, build);

    // As a std::string the comparisons below look at the text, not at pointers. Paths compare
    // piece by piece, so the installed answer must come back without a ".." left in it.
    const std::string expected = c.expected;
    if (expected == "OVERRIDE")
        EXPECT_EQ(chosen, std::filesystem::path(c.override));
    else if (expected == "INSTALLED")
        EXPECT_EQ(chosen, dir.path() / "game/share/pylonix");
    else
        EXPECT_EQ(chosen, build);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetRootsChoice,
    ::testing::Values(RootCase{"OverrideWinsOverAnInstall", "/my/assets", "game/bin", "OVERRIDE"},
                      RootCase{"OverrideWinsInABuild", "/my/assets", "build", "OVERRIDE"},
                      RootCase{"EmptyOverrideIsNone", "", "game/bin", "INSTALLED"},
                      RootCase{"InstalledProgram", nullptr, "game/bin", "INSTALLED"},
                      RootCase{"ShareWithoutScenesIsNotOurs", nullptr, "other/bin", "BUILD"},
                      RootCase{"BuildTree", nullptr, "build", "BUILD"},
                      RootCase{"UnknownProgramFolder", nullptr, "", "BUILD"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder differs with where the tests are built, so only its existence is checked.
TEST(AssetRoots, TheRunningProgramKnowsItsFolder) {
    EXPECT_TRUE(std::filesystem::is_directory(px::AssetRoots::programDir()));
}

}  // namespace
