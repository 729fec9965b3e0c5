// The panels over a running level of the level scene: the pause stands the game still while its
// own clips run and lets it go on exactly where it stood; Escape and a lost focus pause too; the
// win panel's next starts the next level in the same scene; the height bar follows the hero.
#include <functional>
#include <optional>

#include "LevelSceneRig.h"
#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassFade.h"
#include "core/ClassGameController.h"
#include "core/ClassSharePrefs.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassDistanceController.h"
#include "modes/devtools/ClassAutoTester.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/ClassLinksAndNavigation.h"
#include "ui/ClassButtonPause.h"
#include "ui/ClassPanelLevelPause2.h"
#include "ui/ClassPanelWinRunnerCheckpoints.h"
#include "ui/ClassPelenaPanel.h"

class InLevelPanels : public LevelSceneRig {
protected:
    // The level at its start, its screen data shown as at the camera's arrival.
    void startReady() {
        startAt(0);
        post(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE);
        step(1);
        button = world.findFirst<ClassButtonPause>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->object()->activeInHierarchy());
    }
    // Frames until the pause panel rests open (its show takes under 40), else none.
    ClassPanelLevelPause2* waitPaused() {
        for (int i = 0; i < 40; ++i) {
            ClassPanelLevelPause2* panel = findIn<ClassPanelLevelPause2>(world);
            if (panel && panel->isGamePaused())
                return panel;
            step(1);
        }
        return nullptr;
    }
    void pressKey(const std::string& key) {
        world.system<px::Input>()->queue({px::InputEvent::Kind::Key, 0, 0, key, true});
        step(1);
        world.system<px::Input>()->queue({px::InputEvent::Kind::Key, 0, 0, key, false});
    }
    static float soundsHighCut() {
        return px::AudioEngine::get().mixer().getFloat("soundsHighCut").value_or(0.0f);
    }
    ClassButtonPause* button = nullptr;
};

TEST_F(InLevelPanels, ThePauseStandsTheGameStillAndGoesOnExactlyWhereItStood) {
    startReady();
    std::optional<double> firedAt;
    const double scheduledAt = world.time();
    ClassDelay::delaySecondCallBack(module, 0.5f, [&] { firedAt = world.time(); });
    button->showPanelLevelPause();
    EXPECT_FALSE(button->object()->activeSelf());
    ClassPanelLevelPause2* panel = waitPaused();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(px::Time::timeScale(), 0.0f);
    EXPECT_EQ(posts(ClassEventsName::TIME_SCALE_0), 1u);
    const uint64_t stepsAtPause = world.fixedStepCount();
    const double timeAtPause = world.time();
    const glm::vec3 heroAt = manager->hero->object()->position();
    step(200);  // four seconds of play standing still
    EXPECT_EQ(world.fixedStepCount(), stepsAtPause);
    EXPECT_EQ(world.time(), timeAtPause);
    EXPECT_FALSE(firedAt.has_value());
    EXPECT_EQ(manager->hero->object()->position(), heroAt);
    EXPECT_LT(soundsHighCut(), -17.0f);  // the muffled mix

    // The veil closes it: the game goes on at once, the panel's clip plays it away.
    panel->pelenaPanel->onPointerDown({});
    EXPECT_EQ(px::Time::timeScale(), 1.0f);
    EXPECT_EQ(posts(ClassEventsName::TIME_SCALE_1), 1u);
    step(30);
    EXPECT_EQ(findIn<ClassPanelLevelPause2>(world), nullptr);
    EXPECT_TRUE(button->object()->activeSelf());
    EXPECT_FALSE(button->isPauseShown);
    step(30);
    ASSERT_TRUE(firedAt.has_value());
    // Half a second of game time after it was asked for, whatever stood between.
    EXPECT_NEAR(*firedAt - scheduledAt, 0.5, kStep + 1e-6);
    EXPECT_NEAR(soundsHighCut(), 0.0f, 1e-3f);
}

// The back key (Escape on a desktop) and the window losing focus pause a running level; with the
// pause button hidden (a death under way) losing focus opens nothing.
TEST_F(InLevelPanels, EscapeAndALostFocusPauseARunningLevel) {
    const std::function<void()> askers[] = {
        [this] { pressKey("back"); },
        [this] { world.applicationFocus(false); },
        [this] { world.applicationPause(true); },
    };
    for (size_t i = 0; i < std::size(askers); ++i) {
        SCOPED_TRACE(i);
        startReady();
        // Losing focus during a death opens nothing; Escape there is the back key and leaves
        // the level (EscapeLeavesTheLevelOnlyWhereNoPauseIsAtHand holds that), so only the focus
        // cases are tried here.
        if (i != 0) {
            post(ClassEventsName::HERO_WILL_DIED);  // the button goes with the dying hero
            askers[i]();
            step(40);
            EXPECT_EQ(findIn<ClassPanelLevelPause2>(world), nullptr);
            post(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE);
        }
        askers[i]();
        ClassPanelLevelPause2* panel = waitPaused();
        ASSERT_NE(panel, nullptr);
        // Escape again goes on.
        pressKey("back");
        step(30);
        EXPECT_EQ(findIn<ClassPanelLevelPause2>(world), nullptr);
        EXPECT_EQ(px::Time::timeScale(), 1.0f);
    }
}

// Escape asks for the pause wherever the pause can be had: while its button shows (a running
// level) it opens the pause, while the game stands still (the pause open, its button hidden) it
// goes on; both stay in the level. Only where neither holds (the button gone with a dying hero)
// is it the back key that leaves the level.
TEST_F(InLevelPanels, EscapeLeavesTheLevelOnlyWhereNoPauseIsAtHand) {
    struct Case {
        const char* where;
        std::function<void()> before;
        bool pausedAfter;
        bool leaves;
    };
    const Case cases[] = {
        {"running, the pause button shown", [] {}, true, false},
        {"the pause open, the game still",
         [this] {
             button->showPanelLevelPause();
             ASSERT_NE(waitPaused(), nullptr);
         },
         false, false},
        {"the button gone with a dying hero", [this] { post(ClassEventsName::HERO_WILL_DIED); },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ClassLinksAndNavigation::IsGoToLevelFromMenu = false;
        startReady();
        c.before();
        const ClassGameController* controller = world.findFirst<ClassGameController>();
        ASSERT_NE(controller, nullptr);
        pressKey("back");
        EXPECT_EQ(controller->isBackHandled(), c.leaves);
        if (c.leaves) {
            EXPECT_TRUE(ClassFade::Fading());
            EXPECT_EQ(ClassFade::GetI()->nameCurLevel, "Selector");
            while (ClassFade::Fading())
                step(1);
            EXPECT_EQ(world.sceneName(), "Selector");
            continue;
        }
        if (c.pausedAfter) {
            EXPECT_NE(waitPaused(), nullptr);
        } else {
            step(40);
            EXPECT_EQ(findIn<ClassPanelLevelPause2>(world), nullptr);
            EXPECT_EQ(px::Time::timeScale(), 1.0f);
        }
        EXPECT_FALSE(ClassFade::Fading());
        EXPECT_FALSE(controller->isBackHandled());
        EXPECT_EQ(world.sceneName(), "AllLevels");
    }
    ClassLinksAndNavigation::IsGoToSelectorFromLevels = false;
}

// A replay from the pause: the hero breaks, the game goes on, and the level starts again.
TEST_F(InLevelPanels, ReplayFromThePauseStartsTheLevelAgain) {
    startReady();
    button->showPanelLevelPause();
    ClassPanelLevelPause2* panel = waitPaused();
    ASSERT_NE(panel, nullptr);
    const uint64_t replays = posts(ClassEventsName::REPLAY_LEVEL);
    panel->pressReplay();
    EXPECT_EQ(px::Time::timeScale(), 1.0f);
    step(120);  // the break, the short wait after it, the replay
    EXPECT_EQ(posts(ClassEventsName::REPLAY_LEVEL), replays + 1);
    ASSERT_NE(manager->hero.get(), nullptr);
    EXPECT_TRUE(manager->hero->object()->activeInHierarchy());
}

// The developers' group of the pause, shown by its hidden switch, holds the auto-play tester's
// switch: each press turns the tester the other way and lets the game go on.
TEST_F(InLevelPanels, TheDevelopersAutoPlaySwitchTurnsTheTesterOnAndOff) {
    startReady();
    ASSERT_FALSE(ClassAutoTester::isOn(*manager));
    for (const bool expected : {true, false}) {
        SCOPED_TRACE(expected);
        button->showPanelLevelPause();
        ClassPanelLevelPause2* panel = waitPaused();
        ASSERT_NE(panel, nullptr);
        px::Object* group = panel->debugButtion.get();
        ASSERT_NE(group, nullptr);
        if (!group->activeSelf())
            for (int i = 0; i < ClassPanelLevelPause2::kPressesForDebugButtons; ++i)
                panel->pressVisibleDebugButtons();
        ASSERT_TRUE(group->activeSelf());
        px::Object* autoPlay = group->findChild("ButAutoPlay");
        ASSERT_NE(autoPlay, nullptr);
        px::Button* press = autoPlay->getBehaviour<px::Button>();
        ASSERT_NE(press, nullptr);
        press->click();
        EXPECT_EQ(ClassAutoTester::isOn(*manager), expected);
        step(60);
        EXPECT_EQ(px::Time::timeScale(), 1.0f);
    }
    ClassSharePrefs::IsShowDebugButtons(false);
}

TEST_F(InLevelPanels, TheWinPanelsNextStartsTheNextLevelInTheSameScene) {
    startReady();
    post(ClassEventsName::HERO_TOUCH_JUMPER);
    step(70);
    ClassPanelWinRunnerCheckpoints* panel = findIn<ClassPanelWinRunnerCheckpoints>(world);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->textCong->text, "Great job!");
    EXPECT_FALSE(panel->butSelector->activeSelf());  // no way to the levels after the first
    EXPECT_EQ(module->curLevel, 0);
    step(100);  // the panel waits for the player
    EXPECT_EQ(module->curLevel, 0);
    // Two quick taps go on once.
    panel->pressNextLevel();
    panel->pressNextLevel();
    step(40);
    EXPECT_EQ(findIn<ClassPanelWinRunnerCheckpoints>(world), nullptr);
    EXPECT_EQ(module->curLevel, 1);
    EXPECT_EQ(world.sceneName(), "AllLevels");
    const ClassDistanceController* bar = module->distanceController.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->textStartValue->text, "1");
    EXPECT_EQ(bar->textEndValue->text, "2");
}

TEST_F(InLevelPanels, TheWinPanelNamesTheLevelWon) {
    const std::pair<int, const char*> cases[] = {
        {1, "Great job!"}, {2, "Level 2 passed!"}, {6, "Level 6 passed!"}};
    for (const auto& [numLevel, words] : cases)
        EXPECT_EQ(ClassPanelWinRunnerCheckpoints::CongratulationText(numLevel), words) << numLevel;
}

// The bar shows the level's numbers at its ends and fills as high as the hero stands on the
// track; a death stops it, the next hero takes it on.
TEST_F(InLevelPanels, TheHeightBarFollowsTheHeroUpTheTrack) {
    startReady();
    ClassDistanceController* bar = module->distanceController.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->object()->activeInHierarchy());
    EXPECT_EQ(bar->textStartValue->text, "0");
    EXPECT_EQ(bar->textEndValue->text, "1");
    EXPECT_EQ(bar->allDist, track()->needHeight);
    px::Object* hero = manager->hero->object();
    const glm::vec3 start = track()->object()->inverseTransformPoint(hero->position());
    hero->setPosition(track()->object()->transformPoint({start.x, 30.0f, start.z}));
    step(1);
    EXPECT_NEAR(bar->currentDist, 30.0f, 0.3f);
    EXPECT_NEAR(bar->slider->value, 30.0f, 0.3f);
    EXPECT_NEAR(bar->currentDistPers, 30.0f * 100.0f / track()->needHeight, 0.5f);
    post(ClassEventsName::HERO_DIED);
    EXPECT_FALSE(bar->isActivated);
    post(ClassEventsName::HERO_CREATING_AND_READYPLAY, manager->hero.get());
    EXPECT_TRUE(bar->isActivated);
}
