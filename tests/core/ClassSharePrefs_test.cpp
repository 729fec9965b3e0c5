/*
 * Checks saved settings and progress from both sides: values written through the static
 * ClassSharePrefs accessors are looked up by raw key in the px::PrefsStore, and raw values planted
 * there are read back through the accessors. The accessors work on whichever store is current, so
 * the fixture makes its own store current before each test body and clears that pointer
 * afterwards. Tests that run a table of cases share one store and call ClearAll between cases. Raw
 * reads often pass a fallback such as -1, which tells a key that was never written from a stored
 * 0.
 */
#include "core/ClassSharePrefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ClassFlags.h"
#include "platform/store/LogCapture.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDir.h"

namespace {

using P = ClassSharePrefs;

// Each test plays on its own store in a fresh folder, made the game's current store. The key
// texts below are written out literally: they are the saved format and must never drift.
class ClassSharePrefsTest : public ::testing::Test {
protected:
    // Runs after all members are initialised, so the temporary folder already exists when the
    // store is opened in it.
    ClassSharePrefsTest() { reopen(); }
    // The current-store pointer is cleared here, before the members are destroyed, so it never
    // points at a dead store.
    ~ClassSharePrefsTest() override { px::PrefsStore::setCurrent(nullptr); }

    // Closes the store and opens it again from its file, as the next run of the game does.
    void reopen() {
        // The old store must be gone before the new one is built. Assigning directly would
        // construct the second store first, and both would briefly be open on the same folder.
        m_store.reset();
        m_store = std::make_unique<px::PrefsStore>(dir.path());
        px::PrefsStore::setCurrent(m_store.get());
    }
    px::PrefsStore& store() { return *m_store; }

    // Declared before m_store, so it is destroyed after it: the store still has its folder while
    // it shuts down.
    px::test::TempDir dir;
    px::test::LogCapture log;

private:
    std::unique_ptr<px::PrefsStore> m_store;
};

// Holds a setting as its key text and two int functions, so that int and bool settings can go
// through the same loops.
struct IntSetting {
    const char* key;
    std::function<int()> get;
    std::function<void(int)> set;
};

// Each accessor is one overloaded name: called without an argument it reads, with one it writes.
// The lambdas pick the overload, which a plain function pointer could not do without a cast.
#define PX_INT_SETTING(key, name)                                \
    {                                                            \
        key, [] { return P::name(); }, [](int v) { P::name(v); } \
    }
// Maps a bool accessor onto ints: any value but 0 is passed as true, and the getter's answer comes
// back as 1 or 0.
#define PX_BOOL_SETTING(key, name)                                            \
    {                                                                         \
        key, [] { return P::name() ? 1 : 0; }, [](int v) { P::name(v != 0); } \
    }

// The table is built on the first call and then shared. A setting added here is covered by the
// defaults, key, reopen and ClearAll tests at once; if its default is not 0, the defaults test
// needs it as an exception.
const std::vector<IntSetting>& intSettings() {
    static const std::vector<IntSetting> settings = {
        PX_INT_SETTING("PREF_LEVEL_SELECTED", LevelSelected),
        PX_INT_SETTING("PREF_HOUSE_SELECTED", HouseSelected),
        PX_INT_SETTING("PREF_LEVEL_WIN_MAX", MaxLevelBeWin),
        PX_INT_SETTING("ALL_STARS_COUNT", AllStarsCount),
        PX_INT_SETTING("PREF_ALL_TARAKAN_KILLED_COUNT", AllTarakanKilledCount),
        PX_INT_SETTING("PREF_COUNT_GAME_PLAYED", CountGamePlayed),
        PX_INT_SETTING("IS_REVIWED_SHOWN", ReviweShown),
        PX_INT_SETTING("IS_PRIZE_30STARS_WAS", IsPrizeWas),
        PX_INT_SETTING("IS_PLAY_AUTORIZED", GooglePlayWasAutorize),
        PX_INT_SETTING("PREF_CURRENT_STEPS", CurrentSteps),
        PX_INT_SETTING("PREF_LEVEL_MODE_INT", LevelMode),
        PX_INT_SETTING("PREF_CURRENT_GLOBAL_LEVEL", CurentGlobalLevel),
        PX_INT_SETTING("PREF_CURRENT_KVARTAL", CurrentKvartal),
        PX_INT_SETTING("PREF_COUNT_KVARTALS", CountKvartals),
        PX_INT_SETTING("PREF_LAST_OPEN_LEVEL", LastOpenLevel),
        PX_INT_SETTING("stringIS_SHOW_FPS", IsShowFps),
        PX_INT_SETTING("IS_ADS_TEST", IsAdTest),
        PX_INT_SETTING("IS_DEBUG_ADS", DebugAds),
        PX_BOOL_SETTING("PREF_SOUND_OFF", SoundOff),
        PX_BOOL_SETTING("PREF_MUSIC_OFF", MusicOff),
        PX_BOOL_SETTING("IS_SHOW_DEBUG_BUTTONS", IsShowDebugButtons),
    };
    return settings;
}

#undef PX_INT_SETTING
#undef PX_BOOL_SETTING

TEST_F(ClassSharePrefsTest, FreshStoreReadsANewPlayersDefaults) {
    for (const IntSetting& setting : intSettings()) {
        const std::string key = setting.key;
        // The current global level and the number of quarters start at 1; every other setting in
        // the table starts at 0.
        const int expected =
            key == "PREF_CURRENT_GLOBAL_LEVEL" || key == "PREF_COUNT_KVARTALS" ? 1 : 0;
        EXPECT_EQ(setting.get(), expected) << key;
    }
    EXPECT_EQ(P::GetKvartalToPlay(), 0);
    EXPECT_EQ(P::GetLocalLevelToPlay(), 0);
    EXPECT_EQ(P::GetCountGameLoaded(), 0);
    EXPECT_EQ(P::GetRoofHouseToPlay(), "");
    EXPECT_EQ(P::GetHouseMaterialCloseToPlay(), "");
    EXPECT_EQ(P::GetHouseMaterialWinToPlay(), "");
    EXPECT_EQ(P::GetStatusHouse(1), P::HOUSE_CLOSE);
    EXPECT_EQ(P::GetStatusLevel(1, 1), P::HOUSE_CLOSE);
}

// Every setting lands under its own key text and reads back through its getter, also after the
// store is reopened.
TEST_F(ClassSharePrefsTest, EverySettingIsStoredUnderItsKey) {
    for (const IntSetting& setting : intSettings()) {
        // The store is emptied for each setting because all of them are set to the same value.
        // Without this, a setter that wrote a neighbour's key could pass on a 1 left by an earlier
        // round.
        P::ClearAll();
        // 1 suits every entry: it is true for the bool settings and high enough for MaxLevelBeWin,
        // which only accepts a rise.
        setting.set(1);
        EXPECT_EQ(store().getInt(setting.key, -1), 1) << setting.key;
        EXPECT_EQ(setting.get(), 1) << setting.key;
        EXPECT_EQ(store().getInt("IS_SHOW_FPS", -1), -1) << "the FPS key needs its \"string\"";
    }
    // The second pass sets everything together and then reopens, so it shows both that no setting
    // overwrites another and that the values reach the file.
    P::ClearAll();
    for (const IntSetting& setting : intSettings())
        setting.set(1);
    reopen();
    for (const IntSetting& setting : intSettings())
        EXPECT_EQ(setting.get(), 1) << setting.key;
}

// The raw keys are planted in the store and only the getters are used, so a wrong key text in a
// getter shows up as its default instead of the planted value.
TEST_F(ClassSharePrefsTest, ValuesSetByOthersAreReadUnderTheirKeys) {
    store().setInt("PREF_KVARTAL_PLAY", 3);
    store().setInt("PREF_LOCAL_HOUSE_PLAY", 4);
    store().setString("PREF_HOUSEROOF_PLAY", "Roof_2");
    store().setString("PREF_HOUSEMATERIALCLOSE_PLAY", "RoofClosed");
    store().setString("PREF_HOUSEMATERIALWIN_PLAY", "RoofWon");
    EXPECT_EQ(P::GetKvartalToPlay(), 3);
    EXPECT_EQ(P::GetLocalLevelToPlay(), 4);
    EXPECT_EQ(P::GetRoofHouseToPlay(), "Roof_2");
    EXPECT_EQ(P::GetHouseMaterialCloseToPlay(), "RoofClosed");
    EXPECT_EQ(P::GetHouseMaterialWinToPlay(), "RoofWon");
}

TEST_F(ClassSharePrefsTest, BooleansAreOneOrZeroAndOnlyOneReadsTrue) {
    struct Case {
        int stored;
        bool reads;
    };
    // The getters compare with exactly 1 and do not test for non-zero, so a stored 2 or -1 reads
    // as false.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        store().setInt("PREF_SOUND_OFF", c.stored);
        store().setInt("PREF_MUSIC_OFF", c.stored);
        store().setInt("IS_SHOW_DEBUG_BUTTONS", c.stored);
        EXPECT_EQ(P::SoundOff(), c.reads) << c.stored;
        EXPECT_EQ(P::MusicOff(), c.reads) << c.stored;
        EXPECT_EQ(P::IsShowDebugButtons(), c.reads) << c.stored;
    }
    P::SoundOff(true);
    EXPECT_EQ(store().getInt("PREF_SOUND_OFF", -1), 1);
    P::SoundOff(false);
    EXPECT_EQ(store().getInt("PREF_SOUND_OFF", -1), 0);
}

// Pins the text of keys that are built from numbers. Separators differ between families, for
// example a dash in PREF_LEVEL_STATUS1-3 and an underscore in TAKED_SOLUTION_STAR12_1, and
// changing one would orphan saved progress.
TEST_F(ClassSharePrefsTest, CompositeKeysAreBuiltExactly) {
    struct Case {
        std::function<void()> write;
        const char* key;
        int stored;
        std::function<int()> readBack;
    };
    // A negative number keeps its own minus sign next to the separator, so (-1, -2) ends in
    // "-1--2". Some setters store a fixed 1 or add one, not an argument: SetModeLevelWinProfi(1,
    // 2) uses both arguments in the key and stores 1.
    const std::vector<Case> cases = {
        {[] { P::SetStatusLevel(1, 3, 2, 0.5f); }, "PREF_LEVEL_STATUS1-3", 2,
         [] { return P::GetStatusLevel(1, 3); }},
        {[] { P::SetStatusLevel(-1, -2, 1); }, "PREF_LEVEL_STATUS-1--2", 1,
         [] { return P::GetStatusLevel(-1, -2); }},
        {[] { P::SetStatusHouse(4, 3); }, "PREF_ICON_STATUS-4", 3,
         [] { return P::GetStatusHouse(4); }},
        {[] { P::SetStatusHouse(-3, 2); }, "PREF_ICON_STATUS--3", 2,
         [] { return P::GetStatusHouse(-3); }},
        {[] { P::SetStarChallengeGeted(2, 5, 1, 0, 1); }, "STAR_CHELLENGE-2-5-1-0", 1,
         [] { return P::GetStatusStarChallengeGeted(2, 5, 1, 0); }},
        {[] { P::SetTakeSolutionStar(12, 1); }, "TAKED_SOLUTION_STAR12_1", 1,
         [] { return P::GetTakedSolutionStar(12, 1); }},
        {[] { P::SetModeLevelWinProfi(1, 2); }, "PREF_MODE_WIN_LEVEL_PROFI1-2", 1,
         [] { return P::GetWinLevelModeProfi(1, 2); }},
        {[] { P::SetTypeLevel(3, 4, 5); }, "PREF_TYPE_LEVEL3-4", 5,
         [] { return P::GetTypeLevel(3, 4); }},
        {[] { P::SetCountHousesInKvartal(2, 9); }, "PREF_COUNT_HOUSES2", 9,
         [] { return P::GetCountHousesInKvartal(2); }},
        {[] { P::SetScoreHouseAndReturnIsRecord(1, 2, 50); }, "PREF_SCORES_HOUSE1-2", 50,
         [] { return P::GetLevelScores(1, 2); }},
        {[] { P::SetGlobalNumLevel(1, 2, 12); }, "PREF_GLOBAL_NUM_LEVEL1-2", 12,
         [] { return P::GetGlobalNumLevel(1, 2); }},
        {[] { P::SetAllStarsOnLevel(5, 3); }, "ALL_STARS_ON_LEVEL5", 3,
         [] { return P::GetAllStarsOnLevel(5); }},
        {[] { P::SetOneTakedStarOnLevel(15); }, "TAKED_STARS_ON_LEVEL15", 1,
         [] { return P::GetTakedStarsOnLevel(15); }},
    };
    for (const Case& c : cases) {
        P::ClearAll();
        c.write();
        // -99 is not the stored value of any case, so a key that was never written cannot pass by
        // accident.
        EXPECT_EQ(store().getInt(c.key, -99), c.stored) << c.key;
        EXPECT_EQ(c.readBack(), c.stored) << c.key;
    }
}

// Progress never falls: a replayed or lost level writes a lower value, which is ignored.
TEST_F(ClassSharePrefsTest, RaiseOnlySettersNeverLowerTheStoredValue) {
    struct Case {
        const char* name;
        std::function<void(int)> set;
        std::function<int()> get;
    };
    const std::vector<Case> cases = {
        {"MaxLevelBeWin", [](int v) { P::MaxLevelBeWin(v); }, [] { return P::MaxLevelBeWin(); }},
        {"SetStatusHouse", [](int v) { P::SetStatusHouse(3, v); },
         [] { return P::GetStatusHouse(3); }},
        {"SetStatusLevel", [](int v) { P::SetStatusLevel(1, 3, v, 0.0f); },
         [] { return P::GetStatusLevel(1, 3); }},
    };
    struct Step {
        int set;
        int reads;
    };
    // Each step builds on the one before: -1 on an empty store still reads 0, 1 and 3 raise it, 2
    // and 0 leave it at 3, 7 raises it again and 5 leaves it at 7.
    const std::vector<Step> steps = {{-1, 0}, {1, 1}, {3, 3}, {2, 3}, {0, 3}, {7, 7}, {5, 7}};
    for (const Case& c : cases) {
        P::ClearAll();
        for (const Step& step : steps) {
            c.set(step.set);
            EXPECT_EQ(c.get(), step.reads) << c.name << " after setting " << step.set;
        }
    }
}

// The stored counter is the number last handed out, so each call moves on by one and goes back to
// 1 after 4. Six calls give 1, 2, 3, 4, 1, 2 and leave 2 in the store.
TEST_F(ClassSharePrefsTest, TrackBonusCyclesOneToFour) {
    std::vector<int> calls;
    for (int i = 0; i < 6; ++i)
        calls.push_back(P::GetPrefTrackBonus());
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(store().getInt("PREF_TRACK_BONUS"), 2);
    // A counter from a damaged or edited store restarts the cycle, never names track 0 or -6.
    for (int stored : {4, 99, -7, -1, INT_MAX, INT_MIN}) {
        // 4 is the ordinary end of the cycle, the others are out of range. INT_MAX also shows that
        // the counter is checked before it is increased, since adding one to it would overflow.
        store().setInt("PREF_TRACK_BONUS", stored);
        EXPECT_EQ(P::GetPrefTrackBonus(), 1) << stored;
    }
}

// The return value and the stored best are separate results: the first 50 is stored but returns
// false, 60 beats it and returns true, a second 60 is a tie and returns false, and 55 changes
// nothing.
TEST_F(ClassSharePrefsTest, ScoreIsARecordOnlyWhenItBeatsAnEarlierScore) {
    struct Step {
        int score;
        bool isRecord;
        int stored;
    };
    const std::vector<Step> steps = {
        {50, false, 50},  // the first score is stored, not a record
        {60, true, 60},  {60, false, 60}, {55, false, 60}, {61, true, 61},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(P::SetScoreHouseAndReturnIsRecord(1, 2, step.score), step.isRecord) << step.score;
        EXPECT_EQ(P::GetLevelScores(1, 2), step.stored) << step.score;
    }
    // A score of 0 does not beat the empty default, so nothing is written at all and the house
    // still counts as having no earlier score.
    EXPECT_FALSE(P::SetScoreHouseAndReturnIsRecord(1, 3, 0));
    EXPECT_FALSE(store().hasKey("PREF_SCORES_HOUSE1-3"));
}

// With no house count stored, house 4 is taken as the last of quarter 1, so the next one is house
// 1 of quarter 2. LastOpenLevel becomes the global number plus one, here 4 + 1 = 5.
TEST_F(ClassSharePrefsTest, NextHouseOfTheNextQuarterIsMadeReadyOnce) {
    P::SetNextHouseReadyToOpen(1, 4, 4);
    EXPECT_EQ(store().getInt("PREF_LEVEL_STATUS2-1", -1), P::HOUSE_READY);
    EXPECT_EQ(P::LastOpenLevel(), 5);
    // The house is already ready, so this call does nothing: LastOpenLevel stays 5 and does not
    // become 9 + 1 = 10.
    P::SetNextHouseReadyToOpen(1, 4, 9);
    EXPECT_EQ(P::GetStatusLevel(2, 1), P::HOUSE_READY);
    EXPECT_EQ(P::LastOpenLevel(), 5);
}

TEST_F(ClassSharePrefsTest, NextHouseFollowsAStoredHouseCount) {
    struct Case {
        int kvartal, localLevel, global;
        const char* readyKey;
    };
    // With ten houses stored for the quarter, house 4 is followed by house 5 of the same quarter
    // and house 10 by house 1 of the next. House 12, beyond the count, also moves on to the next
    // quarter.
    const std::vector<Case> cases = {
        {1, 4, 4, "PREF_LEVEL_STATUS1-5"},
        {1, 10, 10, "PREF_LEVEL_STATUS2-1"},
        {3, 12, 30, "PREF_LEVEL_STATUS4-1"},
    };
    for (const Case& c : cases) {
        P::ClearAll();
        P::SetCountHousesInKvartal(c.kvartal, 10);
        P::SetNextHouseReadyToOpen(c.kvartal, c.localLevel, c.global);
        EXPECT_EQ(store().getInt(c.readyKey, -1), P::HOUSE_READY) << c.readyKey;
        EXPECT_EQ(P::LastOpenLevel(), c.global + 1) << c.readyKey;
    }
}

// A house past the ready state stops the whole step, not just the status write: the key for the
// last open level is not even created.
TEST_F(ClassSharePrefsTest, NextHouseAlreadyOpenIsLeftAlone) {
    P::SetStatusLevel(2, 1, P::HOUSE_OPEN);
    P::SetNextHouseReadyToOpen(1, 4, 4);
    EXPECT_EQ(P::GetStatusLevel(2, 1), P::HOUSE_OPEN);
    EXPECT_FALSE(store().hasKey("PREF_LAST_OPEN_LEVEL"));
}

// Counters stop at the largest int instead of wrapping to a negative count.
TEST_F(ClassSharePrefsTest, CountersCountAndStopAtTheTop) {
    for (int i = 0; i < 3; ++i)
        P::SetGameLoaded();
    EXPECT_EQ(P::GetCountGameLoaded(), 3);
    for (int i = 0; i < 3; ++i)
        P::SetOneTakedStarOnLevel(7);
    EXPECT_EQ(P::GetTakedStarsOnLevel(7), 3);
    P::ClearTakedStarOnLevel(7);
    // Clearing writes a 0 and keeps the key; a removed key would give the fallback -1 here.
    EXPECT_EQ(store().getInt("TAKED_STARS_ON_LEVEL7", -1), 0);

    store().setInt("PREF_COUNT_GAME_LOADED", INT_MAX);
    store().setInt("TAKED_STARS_ON_LEVEL7", INT_MAX);
    P::SetGameLoaded();
    P::SetOneTakedStarOnLevel(7);
    EXPECT_EQ(P::GetCountGameLoaded(), INT_MAX);
    EXPECT_EQ(P::GetTakedStarsOnLevel(7), INT_MAX);
    // The following house is still closed in this store, so the call goes through and has to form
    // INT_MAX + 1, which is held at INT_MAX.
    P::SetNextHouseReadyToOpen(1, 4, INT_MAX);
    EXPECT_EQ(P::LastOpenLevel(), INT_MAX);
}

// Negative counts are stopped on both sides: the setter turns -3 into a stored 0, and the getter
// turns a planted -8 into 0 without relying on the setter.
TEST_F(ClassSharePrefsTest, StarsPlacedOnALevelAreNeverNegative) {
    P::SetAllStarsOnLevel(5, -3);
    EXPECT_EQ(store().getInt("ALL_STARS_ON_LEVEL5", -1), 0);
    store().setInt("ALL_STARS_ON_LEVEL6", -8);
    EXPECT_EQ(P::GetAllStarsOnLevel(6), 0);
    P::SetAllStarsOnLevel(7, INT_MAX);
    EXPECT_EQ(P::GetAllStarsOnLevel(7), INT_MAX);
}

// Stars are kept per pair of numbers, so taking star 1 of 12 leaves star 2 untouched. Clearing
// stores 0 and does not delete the key.
TEST_F(ClassSharePrefsTest, SolutionStarsAreTakenAndCleared) {
    P::SetTakeSolutionStar(12, 1);
    EXPECT_EQ(P::GetTakedSolutionStar(12, 1), 1);
    EXPECT_EQ(P::GetTakedSolutionStar(12, 2), 0);
    P::SetClearTakedSolutionStar(12, 1);
    EXPECT_EQ(store().getInt("TAKED_SOLUTION_STAR12_1", -1), 0);
}

// The current quarter decides whether this is a first start. While it is unset, quarter 1 is
// chosen and its first house made ready; once it is 2, the call must not touch house 1-1, which
// therefore stays without a key.
TEST_F(ClassSharePrefsTest, StartSettingsOpensTheFirstQuarterOnce) {
    P::StartSettings();
    EXPECT_EQ(P::CurrentKvartal(), 1);
    EXPECT_EQ(store().getInt("PREF_LEVEL_STATUS1-1", -1), P::HOUSE_READY);

    P::ClearAll();
    P::CurrentKvartal(2);
    P::StartSettings();
    EXPECT_EQ(P::CurrentKvartal(), 2);
    EXPECT_FALSE(store().hasKey("PREF_LEVEL_STATUS1-1"));
}

// A first start stopped after its first write is finished on the next start, and a house that
// is already further on is not set back.
TEST_F(ClassSharePrefsTest, StartSettingsFinishesAnInterruptedFirstStart) {
    // The house status is present but the current quarter is not, so StartSettings still treats
    // the start as unfinished. It fills in the quarter, and because statuses only rise, the open
    // house is not put back to ready.
    store().setInt("PREF_LEVEL_STATUS1-1", P::HOUSE_OPEN);
    P::StartSettings();
    EXPECT_EQ(P::CurrentKvartal(), 1);
    EXPECT_EQ(P::GetStatusLevel(1, 1), P::HOUSE_OPEN);
}

// The range covered is 6 star ids, 10 levels (0 to 9), 5 quarters (0 to 4) and 2 modes: 6 x 10 x 5
// x 2 = 600 keys. Three stars are placed inside it and two just outside, one past the level edge
// and one past the quarter edge.
TEST_F(ClassSharePrefsTest, ClearStarsChellengeResetsExactlyTheSixHundredChallenges) {
    P::SetStarChallengeGeted(P::STAR_ON_UP, 0, 0, P::LEVEL_MODE_PROFI, P::STAR_GETED_OLD);
    P::SetStarChallengeGeted(P::STAR_LEVEL_COMPLETE, 9, 4, P::LEVEL_MODE_STANDART,
                             P::STAR_GETED_NEW);
    P::SetStarChallengeGeted(P::STAR_30_BUGS_KILLED, 5, 2, P::LEVEL_MODE_PROFI,
                             P::STAR_GETED_AGAIN);
    P::SetStarChallengeGeted(P::STAR_ON_UP, 10, 1, 0, P::STAR_GETED_OLD);  // level 10: outside
    P::SetStarChallengeGeted(P::STAR_ON_UP, 1, 5, 0, P::STAR_GETED_OLD);   // quarter 5: outside
    P::AllStarsCount(12);

    P::ClearStarsChellenge();

    for (int kvartal = 0; kvartal <= 4; ++kvartal) {
        for (int level = 0; level <= 9; ++level) {
            for (int mode = 0; mode <= 1; ++mode) {
                for (int id = 0; id <= 5; ++id) {
                    // The key takes its parts in the order of the setter's arguments: star id,
                    // level, quarter, mode.
                    const std::string key = "STAR_CHELLENGE-" + std::to_string(id) + "-" +
                                            std::to_string(level) + "-" + std::to_string(kvartal) +
                                            "-" + std::to_string(mode);
                    // With -1 as the fallback, this passes only if the reset wrote a value under
                    // every key, including those that never held a star. It asserts so that one
                    // bad range does not print hundreds of failures.
                    ASSERT_EQ(store().getInt(key, -1), P::STAR_NOT_GETED) << key;
                }
            }
        }
    }
    // The two stars outside the range keep their state, and the total star count is not recomputed
    // by the reset.
    EXPECT_EQ(store().getInt("STAR_CHELLENGE-5-10-1-0"), P::STAR_GETED_OLD);
    EXPECT_EQ(store().getInt("STAR_CHELLENGE-5-1-5-0"), P::STAR_GETED_OLD);
    EXPECT_EQ(P::AllStarsCount(), 12);
}

// Covers the three kinds of entry: plain settings, a key built from a number, and a string. After
// the clear, each getter falls back to its own default, which is 1 for the global level and the
// quarter count.
TEST_F(ClassSharePrefsTest, ClearAllBringsBackANewPlayer) {
    for (const IntSetting& setting : intSettings())
        setting.set(1);
    P::SetStatusHouse(2, P::HOUSE_WIN_FULL);
    store().setString("PREF_HOUSEROOF_PLAY", "Roof_1");
    P::ClearAll();
    EXPECT_EQ(P::CurentGlobalLevel(), 1);
    EXPECT_EQ(P::CountKvartals(), 1);
    EXPECT_EQ(P::LevelSelected(), 0);
    EXPECT_FALSE(P::SoundOff());
    EXPECT_EQ(P::GetStatusHouse(2), P::HOUSE_CLOSE);
    EXPECT_EQ(P::GetRoofHouseToPlay(), "");
}

// Both the setter and the getter bring ClassFlags::IsDebugAdMob in line with the setting, so
// merely reading DebugAds has a side effect that other code can see.
TEST_F(ClassSharePrefsTest, DebugAdsDrivesTheAdvertDebugFlag) {
    P::DebugAds(1);
    EXPECT_TRUE(ClassFlags::IsDebugAdMob);
    P::DebugAds(0);
    EXPECT_FALSE(ClassFlags::IsDebugAdMob);
    struct Case {
        int stored;
        bool flag;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        store().setInt("IS_DEBUG_ADS", c.stored);
        // The flag is first set to the opposite of what is expected, so only the getter call below
        // can make it right. A stored 2 is returned as 2 but turns the flag off.
        ClassFlags::IsDebugAdMob = !c.flag;
        EXPECT_EQ(P::DebugAds(), c.stored);
        EXPECT_EQ(ClassFlags::IsDebugAdMob, c.flag) << c.stored;
    }
    // The flag is static and outlives the fixture, so it is put back for the tests that follow.
    ClassFlags::IsDebugAdMob = false;
}

}  // namespace

// The touch sensor asks for the finger key on every frame; the store is read again only when it
// changed, whoever changed it, and a store made current in its place is read afresh.
TEST_F(ClassSharePrefsTest, TheFingerKeyFollowsEveryChangeOfTheStore) {
    // An empty store gives "space", and so does a name that is not a known key, as the "no such
    // key" step shows.
    EXPECT_EQ(P::FingerKey(), "space");
    P::FingerKey("up");
    EXPECT_EQ(P::FingerKey(), "up");
    store().setString("PREF_FINGER_KEY", "shift");
    EXPECT_EQ(P::FingerKey(), "shift");
    store().setString("PREF_FINGER_KEY", "no such key");
    EXPECT_EQ(P::FingerKey(), "space");
    store().setString("PREF_FINGER_KEY", "up");
    // The stamp marks changes of the store. If reading moved it, a reader that compares stamps
    // would see a change after each of its own reads and go back to the store every frame.
    const uint64_t before = store().stamp();
    EXPECT_EQ(P::FingerKey(), "up");
    EXPECT_EQ(store().stamp(), before) << "a read is no change";
    px::test::TempDir other;
    px::PrefsStore fresh(other.path());
    px::PrefsStore::setCurrent(&fresh);
    EXPECT_EQ(P::FingerKey(), "space");
    // The fixture's store is made current again before the local one is destroyed at the end of
    // the body. "up" must come back, so the answer remembered for the other store may not be
    // reused.
    px::PrefsStore::setCurrent(&store());
    EXPECT_EQ(P::FingerKey(), "up");
}
