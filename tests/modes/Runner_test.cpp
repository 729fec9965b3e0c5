// The runner: its counter goes on from the stored height and never shows less, one continue a
// run, a death after it ends the run with its score panel, a declined continue ends the run and
// the next one goes on from its height; its pause opens again and again; the height and the
// record outlive the program.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "LevelSceneRig.h"
#include "core/ClassEventsName.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassRunnerManager.h"
#include "modes/ClassRunnerScoresController.h"
#include "modes/ClassSayNumber.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Text.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "ui/ClassPanelPause.h"
#include "ui/ClassPanelWin.h"

class Runner : public LevelSceneRig {
protected:
    void startRunner(int storedHeight = 0) {
        px::PrefsStore::current().setInt(ClassSharePrefs::CUR_HEIGHT, storedHeight);
        world.loadSceneNow("Runner");
        step(4);
        runner = ClassRunnerManager::RunnerManager;
        manager = ClassHeroControlManager::HeroControlManager;
        scores = ClassRunnerScoresController::ScoresController;
        ASSERT_NE(runner, nullptr);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(scores, nullptr);
        ASSERT_NE(manager->hero.get(), nullptr);
    }
    // Puts the hero this far above (or below) where he started the run.
    void heroClimbed(float units) {
        px::Object* hero = manager->hero->object();
        glm::vec3 p = hero->localPosition();
        p.y = startY_ + units;
        hero->setLocalPosition(p);
        step(1);
    }
    void killHero() {
        ClassDiedController* death = manager->hero->diedController.get();
        ASSERT_NE(death, nullptr);
        death->willFailOf("test");
        death->breakAllHeroAtReach(0.0f);
        step(2);
    }
    ClassPanelContinue* offerAfterDeath() {
        step(int(ClassRunnerManager::kSecondsBeforeContinue / kStep) + 2);
        return runner->panelContinue();
    }
    void noteStart() { startY_ = manager->hero->object()->localPosition().y; }
    ClassRunnerManager* runner = nullptr;
    ClassRunnerScoresController* scores = nullptr;
    float startY_ = 0.0f;
};

TEST(RunnerHeight, RoundsToTheNearestAndNeverFallsBelowTheStoredHeight) {
    struct Case {
        float climbed;
        int stored;
        int shown;
    };
    const Case cases[] = {{3.4f, 0, 3},     {2.5f, 0, 2},     {3.5f, 0, 4},   {-12.0f, 120, 120},
                          {5.5f, 120, 126}, {0.0f, 120, 120}, {-1.0e9f, 7, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(ClassRunnerScoresController::HeightFor(c.climbed, c.stored), c.shown)
            << c.climbed << " " << c.stored;
}

TEST_F(Runner, TheCounterGoesOnFromTheStoredHeight) {
    startRunner(120);
    noteStart();
    EXPECT_EQ(int(scores->currentHeight), 120);
    heroClimbed(-8.0f);
    EXPECT_EQ(int(scores->currentHeight), 120);
    heroClimbed(7.4f);
    EXPECT_EQ(int(scores->currentHeight), 127);
    EXPECT_EQ(scores->textDist->text, "127");
    EXPECT_EQ(scores->record(), 127);
}

// One continue a run; the death after it ends the run: the height is stored, the score panel
// counts it and leads to the menu, and no offer opens.
TEST_F(Runner, ADeathAfterTheContinueEndsTheRunWithItsScore) {
    startRunner(10);
    noteStart();
    heroClimbed(25.0f);
    killHero();
    ClassPanelContinue* offer = offerAfterDeath();
    ASSERT_NE(offer, nullptr);
    post(ClassEventsName::PANEL_CONTINUE_ALLOW, offer);
    step(5);
    EXPECT_TRUE(runner->isRestoreWas());
    ASSERT_NE(manager->hero.get(), nullptr);
    EXPECT_TRUE(scores->isActivated);
    heroClimbed(25.0f);  // the counter follows the new hero
    EXPECT_EQ(int(scores->currentHeight), 35);

    killHero();
    EXPECT_EQ(offerAfterDeath(), nullptr);
    EXPECT_TRUE(runner->isRunOver());
    ClassPanelWin* panel = runner->panelWin.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->object()->activeInHierarchy());
    step(40);
    EXPECT_EQ(panel->shownScore(), 35);
    EXPECT_EQ(panel->textScore->text, "--- 35 ---");
    EXPECT_EQ(px::PrefsStore::current().getInt(ClassSharePrefs::CUR_HEIGHT, 0), 35);
    EXPECT_EQ(px::PrefsStore::current().getInt(ClassRunnerScoresController::RUNNER_RECORD, 0), 35);
    EXPECT_EQ(px::Time::timeScale(), 1.0f);
    panel->home();
    EXPECT_TRUE(logged("ClassSceneNames Load name=Menu"));
}

// A declined continue ends the run too: its height is kept and the replay is a new run that goes
// on from it, with a continue of its own.
TEST_F(Runner, ADeclinedContinueStartsANewRunFromTheHeightReached) {
    startRunner(0);
    noteStart();
    heroClimbed(18.0f);
    killHero();
    ClassPanelContinue* offer = offerAfterDeath();
    ASSERT_NE(offer, nullptr);
    post(ClassEventsName::PANEL_CONTINUE_DONT_ALLOW, offer);
    step(3);
    EXPECT_EQ(px::PrefsStore::current().getInt(ClassSharePrefs::CUR_HEIGHT, 0), 18);
    EXPECT_EQ(scores->shareSaved(), 18);
    EXPECT_EQ(int(scores->currentHeight), 18);
    EXPECT_FALSE(runner->isRestoreWas());
    killHero();
    EXPECT_NE(offerAfterDeath(), nullptr);  // the new run's own continue
}

// The pause stands the runner still as it opens (its clip runs on unscaled time meanwhile) and
// opens again at the next pause of the same scene.
TEST_F(Runner, ThePauseOpensAgainAndAgain) {
    startRunner();
    ClassPanelPause* panel = runner->panelPause.get();
    ASSERT_NE(panel, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        runner->pressPause();
        EXPECT_EQ(px::Time::timeScale(), 0.0f);
        const uint64_t steps = world.fixedStepCount();
        step(40);
        EXPECT_TRUE(panel->isOnShow);  // the clip ran while the game stood still
        EXPECT_EQ(world.fixedStepCount(), steps);
        EXPECT_FALSE(runner->buttonPause->activeSelf());
        panel->hide();
        step(30);
        EXPECT_EQ(px::Time::timeScale(), 1.0f);
        EXPECT_FALSE(panel->object()->activeSelf());
        EXPECT_TRUE(runner->buttonPause->activeSelf());
        EXPECT_GT(world.fixedStepCount(), steps);
    }
    // A hide asked for before the panel rests open does nothing.
    runner->pressPause();
    panel->hide();
    EXPECT_FALSE(panel->isStartHide);
    step(40);
    EXPECT_TRUE(panel->isOnShow);
}

TEST_F(Runner, TheSpokenNumbersHaveAClipEachAndNoneBeyond) {
    startRunner();
    ClassSayNumber* voice = world.findFirst<ClassSayNumber>();
    ASSERT_NE(voice, nullptr);
    ASSERT_EQ(voice->nums.size(), 10u);
    voice->say(3);
    ASSERT_NE(voice->audioSource()->clip(), nullptr);
    EXPECT_EQ(voice->audioSource()->clip()->name(), "sounds/Tree2");
    for (int num : {0, -1, 11})
        voice->say(num);  // says nothing, and nothing breaks
    EXPECT_EQ(voice->audioSource()->clip()->name(), "sounds/Tree2");
}

// The runner from the outside: a recorded climb, then the program ends; the next start on the
// same data folder shows the height reached and the record.
TEST(RunnerRuns, TheHeightAndTheRecordOutliveTheProgram) {
    px::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string common = "--headless --scene Runner --data-dir " + dir.path().string() +
                               " --report " + (dir.path() / "report.json").string();
    auto read = [&] {
        std::ifstream in(dir.path() / "report.json");
        return nlohmann::json::parse(in);
    };
    testsupport::GameRun first =
        testsupport::runGame(common + " --frames 600 --replay " PX_TEST_SOURCE_DIR
                                      "/tests/fixtures/replays/runner_climb.txt");
    ASSERT_EQ(first.code, 0) << first.output;
    const nlohmann::json climbed = read();
    const int height = climbed["height"];
    EXPECT_GT(height, 50) << climbed.dump();
    EXPECT_EQ(climbed["record"], height);

    testsupport::GameRun second = testsupport::runGame(common + " --frames 10");
    ASSERT_EQ(second.code, 0) << second.output;
    const nlohmann::json again = read();
    EXPECT_EQ(again["height"], height) << again.dump();
    EXPECT_EQ(again["record"], height);
}
