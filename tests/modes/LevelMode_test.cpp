// The level scene's flow: where it starts, what a win stores and reports, what follows a death.
#include <algorithm>
#include <glm/vec3.hpp>

#include "LevelSceneRig.h"
#include "core/ClassEventsName.h"
#include "core/ClassMusic.h"
#include "generation/ClassJumpersGenerator.h"
#include "generation/ClassTrackCollection.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassStarFlyToAll.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "services/ClassGameServices.h"
#include "services/ClassLocalGameServices.h"

class LevelMode : public LevelSceneRig {};

// A stored level out of range still finds its house: it is held within the game (0..99) and the
// scene's collection before the house is looked up.
TEST_F(LevelMode, TheStoredLevelIsHeldWithinTheGameBeforeItsHouse) {
    startAt(0);
    const ClassTrackCollection* collection =
        ClassComplexManager::ComplexManager->jumpersGenerator->trackCollection.get();
    ASSERT_NE(collection, nullptr);
    const int last = std::min(99, collection->levelCount() - 1);
    const std::pair<int, int> cases[] = {{3, 3}, {150, last}, {100, last}, {-4, 0}};
    for (const auto& [stored, level] : cases) {
        ClassSharePrefs::LevelSelected(stored);
        module->chooseLevel();
        EXPECT_EQ(module->curLevel, level) << stored;
        EXPECT_EQ(module->curHouse, collection->getNumGroupByLevel(level)) << stored;
    }
}

TEST_F(LevelMode, AWinStoresTheLevelTheNextOneAndTheStarsTaken) {
    startAt(7);
    std::vector<ClassTarakan*> tarakans = liveTarakans();
    ASSERT_FALSE(tarakans.empty());
    tarakans.front()->heroTouched(manager->hero.get(), nullptr);
    post(ClassEventsName::HERO_TOUCH_JUMPER);
    EXPECT_EQ(ClassSharePrefs::MaxLevelBeWin(), 7);
    EXPECT_EQ(ClassSharePrefs::LevelSelected(), 8);
    EXPECT_EQ(ClassSharePrefs::GetTakedStarsOnLevel(7), 1);
    EXPECT_EQ(ClassSharePrefs::CountGamePlayed(), 1);
    step(60);  // the star lands in the wallet
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 1);
}

TEST_F(LevelMode, TheLeverWinsTheHouseAndOpensTheNext) {
    startAt(9);
    post(ClassEventsName::HOUSE_WIN);
    EXPECT_EQ(ClassSharePrefs::GetStatusHouse(1), ClassSharePrefs::HOUSE_WIN_FULL);
    EXPECT_EQ(ClassSharePrefs::GetStatusHouse(2), ClassSharePrefs::HOUSE_READY);
    EXPECT_EQ(ClassSharePrefs::HouseSelected(), 1);
    EXPECT_EQ(ClassSharePrefs::MaxLevelBeWin(), 9);
    EXPECT_EQ(ClassSharePrefs::LevelSelected(), 10);
}

// Won before: the highest level, the houses and the stars taken stay where they were.
TEST_F(LevelMode, ReplayingAWonLevelNeverLowersProgress) {
    ClassSharePrefs::MaxLevelBeWin(8);
    ClassSharePrefs::SetStatusHouse(2, ClassSharePrefs::HOUSE_WIN_FULL);
    for (int i = 0; i < 3; ++i)
        ClassSharePrefs::SetOneTakedStarOnLevel(7);
    startAt(7);
    EXPECT_EQ(module->starsTakedController->countCurTakedStars, 3);
    post(ClassEventsName::HERO_TOUCH_JUMPER);
    module->curLevel = 9;
    post(ClassEventsName::HOUSE_WIN);
    EXPECT_EQ(ClassSharePrefs::MaxLevelBeWin(), 9);
    EXPECT_EQ(ClassSharePrefs::GetStatusHouse(2), ClassSharePrefs::HOUSE_WIN_FULL);
    EXPECT_EQ(ClassSharePrefs::GetTakedStarsOnLevel(7), 3);
    module->curLevel = 4;
    post(ClassEventsName::HERO_TOUCH_JUMPER);
    EXPECT_EQ(ClassSharePrefs::MaxLevelBeWin(), 9);
}

// Every won level goes to the leaderboard as the number of levels beaten; the levers of levels
// 10, 30, 50, 80 and 100 (the tenth level of their house) also unlock their achievement.
TEST_F(LevelMode, WinsAreReportedToTheGameServices) {
    struct Case {
        int curLevel;
        bool isLever;
        const std::string* achievement;
    };
    const Case cases[] = {{8, false, nullptr},
                          {9, true, &ClassGameServices::achievement_beat_level_10},
                          {29, true, &ClassGameServices::achievement_beat_level_30},
                          {30, false, nullptr},
                          {99, true, &ClassGameServices::achievement_beat_level_100}};
    startAt(0);
    const std::string* all[] = {&ClassGameServices::achievement_beat_level_10,
                                &ClassGameServices::achievement_beat_level_30,
                                &ClassGameServices::achievement_beat_level_50,
                                &ClassGameServices::achievement_beat_level_80,
                                &ClassGameServices::achievement_beat_level_100};
    for (const Case& c : cases) {
        ClassSharePrefs::ClearAll();
        module->curLevel = c.curLevel;
        post(c.isLever ? ClassEventsName::HOUSE_WIN : ClassEventsName::HERO_TOUCH_JUMPER);
        EXPECT_EQ(ClassLocalGameServices::storedScore(ClassGameServices::leaderboard_levels_beaten),
                  c.curLevel + 1)
            << c.curLevel;
        for (const std::string* id : all)
            EXPECT_EQ(ClassLocalGameServices::storedProgress(*id), id == c.achievement ? 100 : 0)
                << c.curLevel << " " << *id;
    }
}

// A cockroach with its number shown (as on a glass pipe) is worth three stars: two copies fly
// first, 8 fixed steps apart, then its own star.
TEST_F(LevelMode, AStarWithItsNumberShownPaysThree) {
    startAt(7);
    std::vector<ClassTarakan*> tarakans = liveTarakans();
    ASSERT_FALSE(tarakans.empty());
    tarakans.front()->setActiveNumber();
    auto flying = [this] {
        int n = 0;
        for (ClassStarFlyToAll* star : world.findAll<ClassStarFlyToAll>(true))
            n += star->isStartFlay ? 1 : 0;
        return n;
    };
    tarakans.front()->heroTouched(manager->hero.get(), nullptr);
    EXPECT_EQ(flying(), 1);
    step(8);
    EXPECT_EQ(flying(), 2);
    step(8);
    EXPECT_EQ(flying(), 3);
    step(60);
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 3);
    EXPECT_EQ(ClassSharePrefs::GetTakedStarsOnLevel(7), 1);
}

// The game music starts with the hero's first jump on an ordinary level.
TEST_F(LevelMode, TheFirstJumpStartsTheGameMusic) {
    startAt(3);
    post(ClassEventsName::HERO_FIRST_JUMP);
    ASSERT_NE(ClassMusic::Music, nullptr);
    const px::AudioSource* source = ClassMusic::Music->audioSours();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "music/musGame");
}

// At the ready moment a bonus level (its name marked) plays the bonus music and the hundredth
// level, number 99, its own; an ordinary level plays neither (the game music waits for the first
// jump).
struct MusicCase {
    int level;
    const char* music;  // none: neither of the two
    bool isBonus;
    bool is100;
};

class LevelModeMusic : public LevelSceneRig, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(LevelModeMusic, TheBonusLevelsAndTheHundredthLevelPlayTheirOwnMusic) {
    const MusicCase& c = GetParam();
    ClassMusic::StopMusic(false);
    startAt(c.level);
    post(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE);
    step(ClassLevelModeModule::kStepsBeforeBonusMusic + 2);
    EXPECT_EQ(module->isBonusLevel, c.isBonus);
    EXPECT_EQ(module->is100Level, c.is100);
    const px::AudioSource* source = ClassMusic::Music ? ClassMusic::Music->audioSours() : nullptr;
    const bool playing = source && source->clip() && source->isPlaying();
    const std::string clip = playing ? source->clip()->name() : std::string();
    if (c.music) {
        EXPECT_EQ(clip, c.music);
    } else {
        EXPECT_NE(clip, "music/musBonus4");
        EXPECT_NE(clip, "music/musLevel100");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelModeMusic,
                         ::testing::Values(MusicCase{47, "music/musBonus4", true, false},
                                           MusicCase{98, nullptr, false, false},
                                           MusicCase{99, "music/musLevel100", false, true}),
                         [](const ::testing::TestParamInfo<MusicCase>& info) {
                             return "level" + std::to_string(info.param.level);
                         });

// After a death: too little climbed since the level's start (or a replay asked for) replays at
// once; more than the least distance opens the continue offer, here declined, so the level
// replays too.
struct DeathCase {
    float climbed;
    bool isReplayImidently;
    bool isOffer;
};

class LevelModeDeath : public LevelSceneRig, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(LevelModeDeath, ReplaysAtOnceUnlessTheHeroClimbedFarEnough) {
    const DeathCase& c = GetParam();
    startAt(3);
    ClassHeroGameAnimations* dying = manager->hero.get();
    ASSERT_NE(dying, nullptr);
    manager->safeLevelPosition = manager->startLevelPosition + glm::vec3(0, c.climbed, 0);
    manager->isReplayImidently = c.isReplayImidently;
    // A death as a saw or a bomb makes it: he breaks into parts where he hangs.
    dying->diedController->willFail();
    dying->diedController->breakAllHero(dying->object()->position(), 0.0f);
    const uint64_t created = posts(ClassEventsName::NEW_HERO_CREATED);
    bool wasOffered = false;
    for (int i = 0; i < 400 && posts(ClassEventsName::NEW_HERO_CREATED) == created; ++i) {
        step(1);
        if (ClassPanelContinue* offer = openOffer()) {
            wasOffered = true;
            offer->pressToClose();
        }
    }
    EXPECT_EQ(posts(ClassEventsName::NEW_HERO_CREATED), created + 1);
    EXPECT_EQ(wasOffered, c.isOffer);
    ASSERT_NE(manager->hero.get(), nullptr);
    EXPECT_NE(manager->hero.get(), dying);
    EXPECT_EQ(manager->hero->object()->position(), manager->startLevelPosition);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelModeDeath,
                         ::testing::Values(DeathCase{0.0f, false, false},
                                           DeathCase{0.9f, false, false},
                                           DeathCase{1.5f, false, true},
                                           DeathCase{6.0f, true, false}));
