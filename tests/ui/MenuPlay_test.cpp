// The menu played by the program itself, on a data folder of its own: Play on a fresh folder
// gives the welcome prize and reaches the level scene; a restart on the same folder goes straight
// to the level scene and gives nothing more.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/RunGame.h"
#include "../support/TempDir.h"
#include "core/ClassSharePrefs.h"
#include "platform/store/PrefsStore.h"

namespace {
// The space bar presses Play once it has unlocked (60 fixed steps); a finger held on the
// screen opens the gift box once its panel has popped up.
constexpr const char* kPlayAndOpenTheBox =
    "90 key space down\n91 key space up\n200 down 270 500\n210 up 270 500\n";
constexpr const char* kPlay = "90 key space down\n91 key space up\n";

struct MenuRun {
    std::string scene;
    int stars = 0;
    int prizeGiven = 0;
};

MenuRun playMenu(const std::filesystem::path& dataDir, const char* replay, int frames) {
    const std::filesystem::path replayFile = dataDir / "menu.replay";
    const std::filesystem::path report = dataDir / "report.json";
    std::ofstream(replayFile) << replay;
    const testsupport::GameRun run = testsupport::runGame(
        "--headless --scene Menu --frames " + std::to_string(frames) + " --data-dir " +
        dataDir.string() + " --replay " + replayFile.string() + " --report " + report.string());
    EXPECT_EQ(run.code, 0) << run.output;
    MenuRun facts;
    const std::string json = testsupport::readFile(report);
    const size_t at = json.find("\"scene\": \"");
    if (at != std::string::npos)
        facts.scene = json.substr(at + 10, json.find('"', at + 10) - at - 10);
    px::PrefsStore store(dataDir);
    facts.stars = store.getInt(ClassSharePrefs::ALL_STARS_COUNT);
    facts.prizeGiven = store.getInt(ClassSharePrefs::IS_PRIZE_30STARS_WAS);
    return facts;
}
}  // namespace

TEST(MenuPlay, TheFirstPlayGivesThePrizeOnceAndARestartDoesNotGiveItAgain) {
    px::test::TempDir dir;
    {
        // The training was offered before: this play is about the prize.
        px::PrefsStore seed(dir.path());
        seed.setInt(ClassSharePrefs::IS_TRENNING_OFFERED, 1);
    }
    const MenuRun first = playMenu(dir.path(), kPlayAndOpenTheBox, 520);
    EXPECT_EQ(first.scene, "AllLevels");
    EXPECT_EQ(first.stars, 30);
    EXPECT_EQ(first.prizeGiven, 1);

    // Without the prize the menu leaves as soon as its buttons have gone.
    const MenuRun second = playMenu(dir.path(), kPlay, 160);
    EXPECT_EQ(second.scene, "AllLevels");
    EXPECT_EQ(second.stars, 30);
}

TEST(MenuPlay, ThePrizeWaitsForATouch) {
    px::test::TempDir dir;
    const MenuRun run = playMenu(dir.path(), kPlay, 400);
    EXPECT_EQ(run.scene, "Menu");
    EXPECT_EQ(run.stars, 0);
    EXPECT_EQ(run.prizeGiven, 0);
}
