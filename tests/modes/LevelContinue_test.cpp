// The continue offer in the level scene: a hero who dies far enough up is offered to continue;
// paying, or an advert watched to the end, puts him back at his last safe place, while declining,
// letting the countdown run out or closing the advert early replays the level from its start.
#include <gtest/gtest.h>

#include "LevelSceneRig.h"
#include "core/ClassEventsName.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/AppConfig.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ClassAdMob.h"
#include "services/ClassAdMobeReward.h"
#include "ui/ClassButtonSeeAndToContinue.h"
#include "ui/ClassButtonStarContinue.h"

namespace {

// What the player does with an open offer; Countdown stands for doing nothing, so its case ends
// only when the offer times out.
enum class Choice { Stars, Advert, Decline, Countdown };

// One path through the offer: adverts is put into the app config before the level starts, and
// starsLeft is the wallet afterwards, out of the 25 stars given at the start.
struct ContinueCase {
    const char* name;
    const char* adverts;
    Choice choice;
    bool isRestored;
    int starsLeft;
};

class LevelContinue : public LevelSceneRig, public ::testing::WithParamInterface<ContinueCase> {
protected:
    // The config is shared by the whole process, so it goes back to its defaults here; otherwise
    // one case's adverts setting would reach the tests run after it.
    void TearDown() override {
        px::AppConfig::current() = px::AppConfig{};
        LevelSceneRig::TearDown();
    }
};

TEST_P(LevelContinue, TheChoiceRestoresTheHeroAtHisSafePlaceOrReplaysTheLevel) {
    const ContinueCase& c = GetParam();
    px::AppConfig::current().adverts = c.adverts;
    ClassStarsManager::GetI().addStar(25);
    px::PrefsStore::current().setInt(ClassPanelContinue::IS_PANEL_CONTINUE_SHOWED, 1);
    startAt(3);
    step(120);  // the advert has loaded meanwhile
    ClassHeroGameAnimations* dying = manager->hero.get();
    ASSERT_NE(dying, nullptr);
    // Six units up is far enough for the offer to open, and keeps the safe place apart from the
    // level's start, so the final position tells a restore from a replay.
    const glm::vec3 safe = manager->startLevelPosition + glm::vec3(0, 6, 0);
    manager->safeLevelPosition = safe;
    dying->diedController->willFail();
    dying->diedController->breakAllHero(dying->object()->position(), 0.0f);

    ClassPanelContinue* offer = nullptr;
    // Stops at the first step that shows the offer, or gives up after 400.
    for (int i = 0; i < 400 && !offer; ++i) {
        step(1);
        offer = openOffer();
    }
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->textPercent->text, ClassPanelContinue::PercentText(offer->distPersent));
    // Counted before the choice is made, so that the wait below ends on the hero this choice
    // brings, even if he comes during the click itself.
    const uint64_t created = posts(ClassEventsName::NEW_HERO_CREATED);
    switch (c.choice) {
        case Choice::Stars:
            offer->butStars->button->click();
            break;
        case Choice::Advert:
            // The advert must have loaded during the 120 steps above, or the click would not test
            // the advert path.
            ASSERT_TRUE(offer->butSeeAd->isInteractable());
            offer->butSeeAd->button->click();
            break;
        case Choice::Decline:
            offer->pressToClose();
            break;
        case Choice::Countdown:
            break;
    }
    // With the countdown nothing is pressed, so these 1000 steps must outlast it as well as the
    // hero's return.
    for (int i = 0; i < 1000 && posts(ClassEventsName::NEW_HERO_CREATED) == created; ++i)
        step(1);
    // Further steps give a wrongly repeated hero or a reopened offer time to show up in the checks
    // below.
    step(60);
    EXPECT_EQ(posts(ClassEventsName::NEW_HERO_CREATED), created + 1);
    EXPECT_EQ(posts(ClassEventsName::PANEL_CONTINUE_ALLOW), c.isRestored ? 1u : 0u);
    EXPECT_EQ(posts(ClassEventsName::PANEL_CONTINUE_DONT_ALLOW), c.isRestored ? 0u : 1u);
    EXPECT_EQ(posts(ClassEventsName::PANEL_CONTINUE_HIDED), 1u);
    ASSERT_NE(manager->hero.get(), nullptr);
    // Only the addresses are compared; the old hero is not read after his death.
    EXPECT_NE(manager->hero.get(), dying);
    EXPECT_EQ(manager->hero->object()->position(),
              c.isRestored ? safe : manager->startLevelPosition);
    // Paying takes ten stars, 25 - 10 = 15; the other paths leave all 25.
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), c.starsLeft);
    EXPECT_EQ(openOffer(), nullptr);
}

// The two advert cases make the same click and differ only in the adverts setting, which decides
// between restore and replay. Each name becomes the test's suffix, so it must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Paths, LevelContinue,
    ::testing::Values(ContinueCase{"PayTenStars", "ok", Choice::Stars, true, 15},
                      ContinueCase{"WatchToTheEnd", "ok", Choice::Advert, true, 25},
                      ContinueCase{"CloseTheAdvertEarly", "close-early", Choice::Advert, false, 25},
                      ContinueCase{"Decline", "ok", Choice::Decline, false, 25},
                      ContinueCase{"LetTheCountdownRunOut", "never", Choice::Countdown, false, 25}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
