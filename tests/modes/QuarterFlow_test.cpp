// The quarter flow in its level-list scene: the houses of a quarter are played one after another
// in the mode the menu chose, each win stores the house's status, opens the next house and grants
// the house's star challenges, which pay their star once, when the result panel shows them.
#include <gtest/gtest.h>

#include "LevelSceneRig.h"
#include "core/ClassEventsName.h"
#include "core/ClassMusic.h"
#include "generation/ClassKoefLevelMode.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassLevelManagerRnd.h"
#include "modes/ClassModeGroupStarsChellenge.h"
#include "modes/ClassStarChellenge.h"
#include "modes/ClassStarsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/AppConfig.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ClassAdMob.h"
#include "services/ClassAdMobeReward.h"
#include "ui/ClassButtonSeeAndToContinue.h"
#include "ui/ClassMenuModeEntries.h"
#include "ui/ClassQuarterWinPanel.h"

namespace {

using P = ClassSharePrefs;

class QuarterFlow : public LevelSceneRig {
protected:
    void TearDown() override {
        px::AppConfig::current() = px::AppConfig{};
        ClassKoefLevelMode::Activate(false);
        LevelSceneRig::TearDown();
    }
    ClassLevelManagerRnd* quarter() const { return ClassLevelManagerRnd::LevelManagerRnd; }
    void open() {
        world.loadSceneNow("Quarters");
        step(4);
        ASSERT_NE(quarter(), nullptr);
        manager = ClassHeroControlManager::HeroControlManager;
    }
    // The finale of the house has won it: the result panel shows, its new stars open.
    void winHouse() {
        post(ClassEventsName::NEED_SHOW_WIN);
        step(80);
    }
    // The index of the only active house among the manager's children, or -1.
    int activeHouse() const {
        int found = -1;
        px::Object* o = quarter()->object();
        for (size_t i = 0; i < o->childCount(); ++i)
            if (o->child(i)->activeSelf()) {
                if (found >= 0)
                    return -2;
                found = int(i);
            }
        return found;
    }
    int challenge(int id, int house, int mode) const {
        return P::GetStatusStarChallengeGeted(id, house, 1, mode);
    }
    void killHero() {
        ClassHeroGameAnimations* dying = manager->hero.get();
        ASSERT_NE(dying, nullptr);
        manager->safeLevelPosition = manager->startLevelPosition + glm::vec3(0, 6, 0);
        dying->diedController->willFail();
        dying->diedController->breakAllHero(dying->object()->position(), 0.0f);
    }
    static bool isAdvertLoaded() {
        const ClassAdMob* service = ClassAdMob::GetI();
        const ClassAdMobeReward* holder = service ? service->adMobeReward.get() : nullptr;
        return holder && holder->isRewardedAdLoaded();
    }
    ClassPanelContinue* waitOffer() {
        for (int i = 0; i < 400; ++i) {
            step(1);
            if (ClassPanelContinue* offer = openOffer())
                return offer;
        }
        return nullptr;
    }
};

struct ModeCase {
    const char* name;
    int mode;
};

class QuarterModes : public QuarterFlow, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(QuarterModes, TheHousesArePlayedInOrderAndEachWinIsStored) {
    const int mode = GetParam().mode;
    const int other = 1 - mode;
    const bool isProfi = mode == P::LEVEL_MODE_PROFI;
    ClassMenuModeEntries::ChooseQuarter(1, mode);
    open();
    const int houses = quarter()->countLevels();
    ASSERT_EQ(houses, 3);
    for (int house = 1; house <= houses; ++house) {
        SCOPED_TRACE(house);
        ASSERT_NE(quarter(), nullptr);
        EXPECT_EQ(quarter()->numLevel, house);
        EXPECT_EQ(activeHouse(), house - 1);  // the first child for the first house
        EXPECT_EQ(quarter()->textNumLevel->text, "L-" + std::to_string(house));
        EXPECT_EQ(quarter()->textProfi->activeSelf(), isProfi);
        EXPECT_EQ(ClassKoefLevelMode::KoefCountTreningNeed, isProfi ? 2.0f : 1.0f);
        ASSERT_NE(quarter()->complex(), nullptr);
        EXPECT_NE(quarter()->complex()->currentTrack.get(), nullptr);
        EXPECT_EQ(P::GetStatusLevel(1, house), house == 1 ? P::HOUSE_CLOSE : P::HOUSE_READY);

        winHouse();
        EXPECT_EQ(P::GetStatusLevel(1, house), P::HOUSE_WIN_FULL);
        EXPECT_EQ(P::GetWinLevelModeProfi(1, house), isProfi ? 1 : 0);
        EXPECT_EQ(challenge(P::STAR_LEVEL_COMPLETE, house, mode), P::STAR_GETED_OLD);
        EXPECT_EQ(challenge(P::STAR_LEVEL_WIN_WITHOUT_DIE, house, mode), P::STAR_GETED_OLD);
        EXPECT_EQ(challenge(P::STAR_LEVEL_COMPLETE, house, other), P::STAR_NOT_GETED);
        if (house < houses) {
            EXPECT_EQ(P::GetStatusLevel(1, house + 1), P::HOUSE_READY);
        }
        EXPECT_TRUE(quarter()->panelDataLevel->object()->activeSelf());
        EXPECT_EQ(ClassStarsManager::GetI().allCount(), 2 * house);

        quarter()->playNextLevel();
        step(60);  // the fade darkens, loads and clears
    }
    // Past its last house the quarter sends the player to the menu (nothing beyond it is
    // chosen); the won quarter has made the next quarter's first house ready.
    EXPECT_EQ(P::CurentGlobalLevel(), houses);
    EXPECT_EQ(P::GetStatusLevel(2, 1), P::HOUSE_READY);
}

INSTANTIATE_TEST_SUITE_P(Modes, QuarterModes,
                         ::testing::Values(ModeCase{"Standard", P::LEVEL_MODE_STANDART},
                                           ModeCase{"Profi", P::LEVEL_MODE_PROFI}),
                         [](const auto& info) { return std::string(info.param.name); });

// A challenge pays its star once: the first win shows it new and pays, a later win marks it
// earned again and pays nothing; a death on the way keeps the win-without-death challenge back.
TEST_F(QuarterFlow, AStarChallengeIsGrantedOnce) {
    struct Win {
        bool isDied;
        int complete;
        int withoutDie;
        int wallet;
    };
    const Win wins[] = {
        {true, P::STAR_GETED_OLD, P::STAR_NOT_GETED, 1},
        {false, P::STAR_GETED_AGAIN, P::STAR_GETED_OLD, 2},
        {false, P::STAR_GETED_AGAIN, P::STAR_GETED_AGAIN, 2},
    };
    ClassMenuModeEntries::ChooseQuarter(1, P::LEVEL_MODE_STANDART);
    for (const Win& w : wins) {
        SCOPED_TRACE(w.wallet);
        open();
        if (w.isDied)
            post(ClassEventsName::HERO_DIED);
        winHouse();
        EXPECT_EQ(challenge(P::STAR_LEVEL_COMPLETE, 1, 0), w.complete);
        EXPECT_EQ(challenge(P::STAR_LEVEL_WIN_WITHOUT_DIE, 1, 0), w.withoutDie);
        EXPECT_EQ(ClassStarsManager::GetI().allCount(), w.wallet);
        // Every icon shows what is stored: earned ones open, the others closed.
        for (const auto& icon : quarter()->panelDataLevel->arrStarsChellenge) {
            const int s = challenge(icon->idChellenge, 1, icon->levelMode);
            const bool isEarned = s == P::STAR_GETED_OLD || s == P::STAR_GETED_AGAIN;
            EXPECT_EQ(icon->picOpen->activeSelf(), isEarned) << icon->object()->name();
            EXPECT_FALSE(icon->isWillAnimOpen);
        }
    }
}

// The continue is offered once a house. After an advert continue the music goes on: the panel
// that paused it for the advert brings it back when it goes, whether it closes by itself or a
// flow takes it away at the player's choice.
TEST_F(QuarterFlow, AnAdvertContinueBringsTheMusicBackAndASecondDeathReplays) {
    px::AppConfig::current().adverts = "ok";
    px::PrefsStore::current().setInt(ClassPanelContinue::IS_PANEL_CONTINUE_SHOWED, 1);
    ClassMenuModeEntries::ChooseQuarter(1, P::LEVEL_MODE_STANDART);
    for (bool isTakenAway : {false, true}) {
        SCOPED_TRACE(isTakenAway ? "taken away" : "closes by itself");
        NotificationCenter::GetI()->resetPostCounts();
        open();
        // An advert is ready: the first loads with the scene, the next 20 s after a close.
        for (int i = 0; i < 2000 && !isAdvertLoaded(); ++i)
            step(1);
        ASSERT_TRUE(isAdvertLoaded());
        post(ClassEventsName::HERO_FIRST_JUMP);
        ASSERT_NE(ClassMusic::Music, nullptr);
        ASSERT_TRUE(ClassMusic::Music->audioSours()->isPlaying());

        killHero();
        ClassPanelContinue* offer = waitOffer();
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(offer->butSeeAd->isInteractable());
        px::Handle<ClassPanelContinue> panel(offer);
        offer->butSeeAd->button->click();
        EXPECT_FALSE(ClassMusic::Music->audioSours()->isPlaying());
        for (int i = 0; i < 1000 && posts(ClassEventsName::PANEL_CONTINUE_ALLOW) == 0; ++i)
            step(1);
        ASSERT_EQ(posts(ClassEventsName::PANEL_CONTINUE_ALLOW), 1u);
        if (isTakenAway && panel)
            world.destroy(panel->object());
        step(40);
        EXPECT_FALSE(panel);
        EXPECT_TRUE(ClassMusic::Music->audioSours()->isPlaying());
        EXPECT_EQ(manager->hero->object()->position(), manager->safeLevelPosition);
    }

    const uint64_t created = posts(ClassEventsName::NEW_HERO_CREATED);
    killHero();
    for (int i = 0; i < 400 && posts(ClassEventsName::NEW_HERO_CREATED) == created; ++i)
        step(1);
    step(2);
    EXPECT_EQ(posts(ClassEventsName::NEW_HERO_CREATED), created + 1);
    EXPECT_EQ(openOffer(), nullptr);
    EXPECT_EQ(posts(ClassEventsName::REPLAY_LEVEL), 1u);
}

// The challenges of a mode show only for a house that is open or won.
TEST_F(QuarterFlow, TheChallengesOfAModeShowForAnOpenHouseOnly) {
    ClassMenuModeEntries::ChooseQuarter(1, P::LEVEL_MODE_STANDART);
    open();
    ClassQuarterWinPanel* panel = quarter()->panelDataLevel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->arrModeGroups.empty());
    ClassModeGroupStarsChellenge* group = panel->arrModeGroups.front().get();
    const std::pair<int, bool> statuses[] = {{P::HOUSE_CLOSE, false},
                                             {P::HOUSE_READY, false},
                                             {P::HOUSE_OPEN, true},
                                             {P::HOUSE_WIN_FULL, true}};
    for (const auto& [status, isShown] : statuses) {
        P::SetStatusLevel(1, 2, status);
        group->activate(2, 1);
        EXPECT_EQ(group->object()->activeSelf(), isShown) << status;
    }
}

// The menu's entries: the first play offers the training once in a player's life, and the
// quarter is entered at its first house not yet won.
TEST_F(QuarterFlow, TheMenuOffersTheTrainingOnceAndEntersTheQuarterWhereItWasLeft) {
    EXPECT_TRUE(ClassMenuModeEntries::TakeTrainingOffer());
    EXPECT_FALSE(ClassMenuModeEntries::TakeTrainingOffer());
    EXPECT_TRUE(P::IsTrenningOffered());

    const std::pair<int, int> wonToNext[] = {{0, 1}, {1, 2}, {2, 3}, {3, 3}};
    P::SetCountHousesInKvartal(1, 3);
    for (const auto& [won, next] : wonToNext) {
        for (int house = 1; house <= won; ++house)
            P::SetStatusLevel(1, house, P::HOUSE_WIN_FULL);
        ClassMenuModeEntries::ChooseQuarter(1, P::LEVEL_MODE_PROFI);
        EXPECT_EQ(P::CurentGlobalLevel(), next) << won;
        EXPECT_EQ(P::GetLocalLevelToPlay(), next) << won;
        EXPECT_EQ(P::GetKvartalToPlay(), 1);
        EXPECT_EQ(P::LevelMode(), P::LEVEL_MODE_PROFI);
    }
}

}  // namespace
