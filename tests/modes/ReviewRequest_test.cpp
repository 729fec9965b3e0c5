// The request to rate the game: the first win of the second game played brings it once, before
// the win panel; either of its buttons stores that it was shown and lets the win panel follow,
// and only the rate button opens the store page.
#include "LevelSceneRig.h"
#include "core/ClassEventsName.h"
#include "platform/scene/AppConfig.h"
#include "platform/ui/Button.h"
#include "services/ClassLinkOpener.h"
#include "ui/ClassPanelRewiew.h"
#include "ui/ClassPanelWinRunnerCheckpoints.h"

class ReviewRequest : public LevelSceneRig {
protected:
    void SetUp() override {
        LevelSceneRig::SetUp();
        px::AppConfig::current().headless = true;  // a link is logged, no browser starts
    }
    void TearDown() override {
        px::AppConfig::current() = px::AppConfig{};
        LevelSceneRig::TearDown();
    }
    // A level of the scene won at its jumper, and the fixed steps until its panels could show
    // (the request comes after 0.5 s, the win panel after 0.7 s).
    void winLevel() {
        post(ClassEventsName::HERO_TOUCH_JUMPER);
        step(40);
    }
    // Presses one of the request's buttons as a finger would, once its slide has ended.
    void press(ClassPanelRewiew& panel, const char* buttonPath) {
        step(40);  // the slide in takes 0.6 s
        px::Object* button = panel.object()->findChild(buttonPath);
        ASSERT_NE(button, nullptr) << buttonPath;
        ASSERT_NE(button->getBehaviour<px::Button>(), nullptr) << buttonPath;
        button->getBehaviour<px::Button>()->click();
    }
};

// Whether the first win of a game brings the request, by the games played before it and by
// whether it was shown before.
TEST_F(ReviewRequest, OnlyTheSecondGamesFirstWinBringsItAndOnlyOnce) {
    struct Case {
        int gamesBefore;
        int shownBefore;
        bool asked;
    };
    const Case cases[] = {{1, 0, true}, {0, 0, false}, {2, 0, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gamesBefore << " " << c.shownBefore);
        ClassSharePrefs::CountGamePlayed(c.gamesBefore);
        ClassSharePrefs::ReviweShown(c.shownBefore);
        ClassLevelModeModule::IsLevelWinnedInSession = false;
        startAt(0);
        winLevel();
        EXPECT_EQ(findIn<ClassPanelRewiew>(world) != nullptr, c.asked);
        EXPECT_EQ(findIn<ClassPanelWinRunnerCheckpoints>(world) != nullptr, !c.asked);
    }
}

// Either answer stores that the request was shown, the request goes and the win panel follows;
// a later win of the same game brings the win panel alone.
TEST_F(ReviewRequest, EitherAnswerLeadsOnToTheWinPanelAndOnlyRatingOpensTheStorePage) {
    const std::pair<const char*, int> answers[] = {{"Panel/ButLater", 0}, {"Panel/ButRate", 1}};
    for (const auto& [buttonPath, pagesOpened] : answers) {
        SCOPED_TRACE(buttonPath);
        ClassSharePrefs::ClearAll();
        ClassSharePrefs::CountGamePlayed(1);
        ClassLevelModeModule::IsLevelWinnedInSession = false;
        startAt(0);
        winLevel();
        ClassPanelRewiew* panel = findIn<ClassPanelRewiew>(world);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(findIn<ClassPanelWinRunnerCheckpoints>(world), nullptr);
        const int opened = ClassLinkOpener::CountOpened;
        press(*panel, buttonPath);
        EXPECT_EQ(ClassSharePrefs::ReviweShown(), 1);
        EXPECT_EQ(ClassLinkOpener::CountOpened - opened, pagesOpened);
        step(50);  // the slide away takes 0.45 s; the request goes, the win panel is 0.3 s later
        EXPECT_EQ(findIn<ClassPanelRewiew>(world), nullptr);
        ClassPanelWinRunnerCheckpoints* win = findIn<ClassPanelWinRunnerCheckpoints>(world);
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(ClassSharePrefs::CountGamePlayed(), 2);

        step(40);
        win->pressNextLevel();
        step(60);
        ASSERT_EQ(module->curLevel, 1);
        winLevel();
        EXPECT_EQ(findIn<ClassPanelRewiew>(world), nullptr);
        EXPECT_NE(findIn<ClassPanelWinRunnerCheckpoints>(world), nullptr);
        EXPECT_EQ(ClassSharePrefs::CountGamePlayed(), 2);
    }
}
