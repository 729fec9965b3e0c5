// The training ground: its climb loops until the task's stars are taken; each star counts and
// says how many are left, the last one ends the loop, pays a star and plays the closing fragment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "LevelSceneRig.h"
#include "core/ClassEventsName.h"
#include "core/ClassSensorTouch.h"
#include "generation/ClassKoefLevelMode.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassStarsManager.h"
#include "modes/ClassTrenningController.h"
#include "platform/ui/Text.h"
#include "scenario/ClassBaseLevelFragment.h"
#include "scenario/ClassLevelPlayer.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "ui/ClassMessageChellenge.h"
#include "ui/ClassMessageTapClose.h"

namespace {

class Training : public LevelSceneRig {
protected:
    void TearDown() override {
        ClassKoefLevelMode::Activate(false);
        LevelSceneRig::TearDown();
    }
    void open() {
        world.loadSceneNow("Training");
        step(4);
        training = ClassTrenningController::TrenningController;
        manager = ClassHeroControlManager::HeroControlManager;
        ASSERT_NE(training, nullptr);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(player(), nullptr);
    }
    ClassLevelPlayer* player() const { return manager->currentPlayer.get(); }
    void takeStar() {
        post(ClassEventsName::TARAKAN_HIT);
        step(1);
    }
    ClassTrenningController* training = nullptr;
};

TEST_F(Training, EachStarCountsAndTheLastEndsTheLoop) {
    open();
    EXPECT_TRUE(player()->isLoopMode);
    ASSERT_EQ(training->countStarsNeed, 3);
    EXPECT_TRUE(training->messageChellenge_start->object()->activeSelf());
    EXPECT_EQ(training->messageChellenge_start->textMessage->text,
              "Take 3 stars!\nTouch the cockroaches");
    // The task's message, once up, goes at the next tap.
    step(30);
    post(ClassSensorTouch::EVENT_TAP_DOWN);
    step(30);
    EXPECT_EQ(training->messageChellenge_start.get(), nullptr);
    const int wallet = ClassStarsManager::GetI().allCount();
    for (int taken = 1; taken <= 3; ++taken) {
        SCOPED_TRACE(taken);
        takeStar();
        EXPECT_EQ(training->countStarsTaked, taken);
        EXPECT_EQ(training->text->text, std::to_string(taken) + " of 3");
        EXPECT_EQ(training->textNumLeft->text, std::to_string(3 - taken));
        EXPECT_EQ(training->isWin(), taken == 3);
    }
    EXPECT_FALSE(player()->isLoopMode);
    EXPECT_EQ(posts(ClassEventsName::TRENNING_TASK_COMPLETED), 1u);
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), wallet + 1);
    EXPECT_TRUE(training->messageTap_win->object()->activeSelf());
    ASSERT_FALSE(player()->arrLevelsFragments.empty());
    EXPECT_EQ(player()->arrLevelsFragments.back().get(), training->fragment_OnWin.get());
    // A star taken after the task is done counts no more.
    takeStar();
    EXPECT_EQ(training->countStarsTaked, 3);
    EXPECT_EQ(posts(ClassEventsName::TRENNING_TASK_COMPLETED), 1u);
}

TEST_F(Training, TheNumberLeftIsSpokenByItsClip) {
    const std::pair<int, const char*> clips[] = {{3, "Tree2"}, {1, "One2"},  {4, "For2"},
                                                 {10, "Ten2"}, {0, "Zero2"}, {11, "Zero2"}};
    for (const auto& [left, clip] : clips)
        EXPECT_EQ(ClassTrenningController::NumberClip(left), clip) << left;
}

// The last star taken while the hero is already doomed does not finish the task; the next does.
TEST_F(Training, ADoomedHerosLastStarDoesNotFinishTheTask) {
    open();
    takeStar();
    takeStar();
    ClassHeroGameAnimations* hero = manager->hero.get();
    ASSERT_NE(hero, nullptr);
    hero->diedController->isWillDie = true;
    takeStar();
    EXPECT_EQ(training->countStarsTaked, 3);
    EXPECT_FALSE(training->isWin());
    hero->diedController->isWillDie = false;
    takeStar();
    EXPECT_TRUE(training->isWin());
}

TEST_F(Training, TheProfiModeAsksForTwiceTheStars) {
    ClassSharePrefs::LevelMode(ClassSharePrefs::LEVEL_MODE_PROFI);
    open();
    EXPECT_EQ(training->countStarsNeed, 6);
}

// A pass that reaches the top without the stars says how many are missing and starts the hero
// again at the foot of the tower, where the loop plays the climb again.
TEST_F(Training, APassWithoutTheStarsStartsAgainFromTheFoot) {
    open();
    takeStar();
    ClassBaseLevelFragment* climb = player()->currentFragment();
    ASSERT_NE(climb, nullptr);
    climb->overplay();
    step(3);
    EXPECT_EQ(posts(ClassEventsName::PLAYER_LAST_FRAGMENT_OVER), 1u);
    EXPECT_EQ(posts(ClassEventsName::REPLAY_LEVEL), 1u);
    EXPECT_TRUE(training->messageChellenge_left->object()->activeSelf());
    EXPECT_EQ(training->messageChellenge_left->textMessage->text, "Stars left: 2");
    EXPECT_EQ(player()->currentFragment(), climb);
    EXPECT_EQ(manager->hero->object()->position(), manager->startLevelPosition);
    EXPECT_FALSE(training->isWin());
    // The message closes by itself and stays, with its mark, for the next pass's number.
    step(200);
    ASSERT_NE(training->messageChellenge_left.get(), nullptr);
    EXPECT_FALSE(training->messageChellenge_left->object()->activeSelf());
    EXPECT_EQ(training->messageChellenge_left->textMessage->text, "Stars left: <N>");
}

nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

// The recorded climb takes the three stars, goes over the top and plays the closing fragment.
TEST(TrainingRun, ARecordedClimbFinishesTheTraining) {
    px::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    auto [code, output] = testsupport::runGame(
        "--headless --scene Training --frames 900 --replay " PX_TEST_SOURCE_DIR
        "/tests/fixtures/replays/training_finished.txt --data-dir " +
        dir.path().string() + " --report " + (dir.path() / "report.json").string());
    ASSERT_EQ(code, 0) << output;
    nlohmann::json report = readJson(dir.path() / "report.json");
    EXPECT_EQ(report["trainingTasksDone"], 3) << report.dump();
    EXPECT_EQ(report["trainingTasksNeed"], 3);
    EXPECT_EQ(report["trainingWon"], true);
    EXPECT_EQ(report["trainingOver"], true);
    EXPECT_EQ(report["deaths"]["count"], 0);
    EXPECT_EQ(report["events"].value(ClassEventsName::TRENNING_TASK_COMPLETED, 0), 1);
}

// Both scenes run headless and tell their flow in the report.
TEST(TrainingRun, TheQuarterAndTrainingScenesReportTheirFlow) {
    px::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string report = (dir.path() / "report.json").string();
    auto quarters = testsupport::runGame("--headless --scene Quarters --frames 30 --data-dir " +
                                         dir.path().string() + " --report " + report);
    ASSERT_EQ(quarters.code, 0) << quarters.output;
    nlohmann::json r = readJson(report);
    ASSERT_TRUE(r.contains("quarter")) << r.dump();
    EXPECT_EQ(r["quarter"]["kvartal"], 1);
    EXPECT_EQ(r["quarter"]["level"], 1);
    EXPECT_EQ(r["quarter"]["levels"], 3);
    EXPECT_EQ(r["quarter"]["profi"], false);

    auto training = testsupport::runGame("--headless --scene Training --frames 30 --data-dir " +
                                         dir.path().string() + " --report " + report);
    ASSERT_EQ(training.code, 0) << training.output;
    r = readJson(report);
    EXPECT_EQ(r["trainingTasksDone"], 0) << r.dump();
    EXPECT_EQ(r["trainingWon"], false);
}

}  // namespace
