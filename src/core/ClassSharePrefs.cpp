/*
 * Keeps progress, settings and counters in the prefs store, one key for each value. Simple values
 * have a pair of overloads: without an argument the name reads, with one it writes. Values that
 * belong to a house or level get their numbers built into the key by the helpers below. No stored
 * value is cached here, so reads go to the store. StartSettings opens the first house, and
 * SetNextHouseReadyToOpen opens later ones; both write their guard value last.
 */
#include "core/ClassSharePrefs.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/ClassFlags.h"
#include "platform/scene/Log.h"
#include "platform/store/PrefsStore.h"

// The texts are the keys under which players' values are saved: after a change to one, the value
// saved under the old text is no longer found.
const std::string ClassSharePrefs::PREF_LEVEL_SELECTED = "PREF_LEVEL_SELECTED";
const std::string ClassSharePrefs::PREF_HOUSE_SELECTED = "PREF_HOUSE_SELECTED";
const std::string ClassSharePrefs::PREF_LEVEL_WIN_MAX = "PREF_LEVEL_WIN_MAX";
const std::string ClassSharePrefs::ALL_STARS_COUNT = "ALL_STARS_COUNT";
const std::string ClassSharePrefs::PREF_ALL_TARAKAN_KILLED_COUNT = "PREF_ALL_TARAKAN_KILLED_COUNT";
const std::string ClassSharePrefs::PREF_COUNT_GAME_LOADED = "PREF_COUNT_GAME_LOADED";
const std::string ClassSharePrefs::PREF_COUNT_GAME_PLAYED = "PREF_COUNT_GAME_PLAYED";
const std::string ClassSharePrefs::IS_REVIWED_SHOWN = "IS_REVIWED_SHOWN";
const std::string ClassSharePrefs::IS_PRIZE_30STARS_WAS = "IS_PRIZE_30STARS_WAS";
const std::string ClassSharePrefs::IS_PLAY_AUTORIZED = "IS_PLAY_AUTORIZED";
const std::string ClassSharePrefs::PREF_SOUND_OFF = "PREF_SOUND_OFF";
const std::string ClassSharePrefs::PREF_MUSIC_OFF = "PREF_MUSIC_OFF";
const std::string ClassSharePrefs::PREF_CALM_MOTION = "PREF_CALM_MOTION";
const std::string ClassSharePrefs::PREF_FINGER_KEY = "PREF_FINGER_KEY";
const std::string ClassSharePrefs::PREF_TRACK_BONUS = "PREF_TRACK_BONUS";
const std::string ClassSharePrefs::PREF_CURRENT_STEPS = "PREF_CURRENT_STEPS";
const std::string ClassSharePrefs::CUR_HEIGHT = "CUR_HEIGHT";
const std::string ClassSharePrefs::PREF_LEVEL_MODE_INT = "PREF_LEVEL_MODE_INT";
const std::string ClassSharePrefs::PREF_CURRENT_GLOBAL_LEVEL = "PREF_CURRENT_GLOBAL_LEVEL";
const std::string ClassSharePrefs::PREF_CURRENT_KVARTAL = "PREF_CURRENT_KVARTAL";
const std::string ClassSharePrefs::PREF_COUNT_KVARTALS = "PREF_COUNT_KVARTALS";
const std::string ClassSharePrefs::PREF_KVARTAL_PLAY = "PREF_KVARTAL_PLAY";
const std::string ClassSharePrefs::IS_TRENNING_OFFERED = "IS_TRENNING_OFFERED";
const std::string ClassSharePrefs::PREF_LOCAL_HOUSE_PLAY = "PREF_LOCAL_HOUSE_PLAY";
const std::string ClassSharePrefs::PREF_HOUSEROOF_PLAY = "PREF_HOUSEROOF_PLAY";
const std::string ClassSharePrefs::PREF_HOUSEMATERIALCLOSE_PLAY = "PREF_HOUSEMATERIALCLOSE_PLAY";
const std::string ClassSharePrefs::PREF_HOUSEMATERIALWIN_PLAY = "PREF_HOUSEMATERIALWIN_PLAY";
const std::string ClassSharePrefs::PREF_LAST_OPEN_LEVEL = "PREF_LAST_OPEN_LEVEL";
// The text starts with "string", unlike the constant's name; code that reads the store directly
// has to use the text.
const std::string ClassSharePrefs::IS_SHOW_FPS = "stringIS_SHOW_FPS";
const std::string ClassSharePrefs::IS_SHOW_DEBUG_BUTTONS = "IS_SHOW_DEBUG_BUTTONS";
const std::string ClassSharePrefs::IS_ADS_TEST = "IS_ADS_TEST";
const std::string ClassSharePrefs::IS_DEBUG_ADS = "IS_DEBUG_ADS";
const std::string ClassSharePrefs::CUR_SELECTOR_ICON = "CUR_SELECTOR_ICON";
const std::string ClassSharePrefs::IS_SELECTOR_WAS = "IS_SELECTOR_WAS";

// From here to TAKED_SOLUTION_STAR the texts are only prefixes; the key helpers append the
// numbers.
const std::string ClassSharePrefs::PREF_LEVEL_STATUS = "PREF_LEVEL_STATUS";
// The text says ICON where the name says HOUSE, so a house status is found under PREF_ICON_STATUS.
const std::string ClassSharePrefs::PREF_HOUSE_STATUS = "PREF_ICON_STATUS";
const std::string ClassSharePrefs::STAR_CHELLENGE = "STAR_CHELLENGE";
const std::string ClassSharePrefs::PREF_MODE_WIN_LEVEL_PROFI = "PREF_MODE_WIN_LEVEL_PROFI";
const std::string ClassSharePrefs::PREF_TYPE_LEVEL = "PREF_TYPE_LEVEL";
const std::string ClassSharePrefs::PREF_COUNT_HOUSES = "PREF_COUNT_HOUSES";
const std::string ClassSharePrefs::PREF_SCORES_HOUSE = "PREF_SCORES_HOUSE";
const std::string ClassSharePrefs::PREF_GLOBAL_NUM_LEVEL = "PREF_GLOBAL_NUM_LEVEL";
const std::string ClassSharePrefs::ALL_STARS_ON_LEVEL = "ALL_STARS_ON_LEVEL";
const std::string ClassSharePrefs::TAKED_STARS_ON_LEVEL = "TAKED_STARS_ON_LEVEL";
const std::string ClassSharePrefs::TAKED_SOLUTION_STAR = "TAKED_SOLUTION_STAR";

const std::string ClassSharePrefs::EVENT_HOUSE_LAMP_ON = "EVENT_HOUSE_LAMP_ON";

namespace {

// Looked up anew on each call and never kept, so a change of the current store takes effect at
// once.
px::PrefsStore& store() {
    return px::PrefsStore::current();
}

int readInt(const std::string& key, int defaultValue = 0) {
    return store().getInt(key, defaultValue);
}
void writeInt(const std::string& key, int value) {
    store().setInt(key, value);
}
// Only exactly 1 is true. A missing key, or another number such as 2, reads as false.
bool readBool(const std::string& key) {
    return readInt(key) == 1;
}
void writeBool(const std::string& key, bool value) {
    writeInt(key, value ? 1 : 0);
}

// Counters stop at the largest int instead of wrapping round to a negative count.
int plusOne(int value) {
    return value == INT_MAX ? value : value + 1;
}

// Writes only when the value is higher than the stored one, so progress cannot be lowered: with 3
// stored, 2 is ignored and 4 is written. A missing key counts as 0, so zero or a negative value
// never creates one.
void raiseTo(const std::string& key, int value) {
    if (readInt(key) < value)
        writeInt(key, value);
}

// Numbers in keys are plain decimals, "-" in front of negative ones, with nothing between.
std::string quarterAndLevelKey(const std::string& prefix, int numKvartal, int numLevel) {
    // The dash keeps pairs apart: quarter 1 with level 12 ends in "1-12" and quarter 11 with level
    // 2 in "11-2", where both would be "112" without it.
    return prefix + std::to_string(numKvartal) + "-" + std::to_string(numLevel);
}
std::string levelStatusKey(int numKvartal, int numHouse) {
    return quarterAndLevelKey(ClassSharePrefs::PREF_LEVEL_STATUS, numKvartal, numHouse);
}
// Has a dash after the prefix, which the quarter and level keys lack: house 7 is
// "PREF_ICON_STATUS-7".
std::string houseStatusKey(int houseNum) {
    return ClassSharePrefs::PREF_HOUSE_STATUS + "-" + std::to_string(houseNum);
}
// Here the level comes before the quarter, the reverse of quarterAndLevelKey. Id 3, level 2,
// quarter 1 and mode 0 give "STAR_CHELLENGE-3-2-1-0". Swapped arguments would silently address
// another star.
std::string starChallengeKey(int id, int numLevel, int numKvartal, int levelMode) {
    return ClassSharePrefs::STAR_CHELLENGE + "-" + std::to_string(id) + "-" +
           std::to_string(numLevel) + "-" + std::to_string(numKvartal) + "-" +
           std::to_string(levelMode);
}
std::string countHousesKey(int numKvartal) {
    return ClassSharePrefs::PREF_COUNT_HOUSES + std::to_string(numKvartal);
}
// This key and the two below hold no quarter, so equal level numbers from different quarters would
// share one value.
std::string allStarsOnLevelKey(int numLevel) {
    return ClassSharePrefs::ALL_STARS_ON_LEVEL + std::to_string(numLevel);
}
std::string takedStarsKey(int numLevel) {
    return ClassSharePrefs::TAKED_STARS_ON_LEVEL + std::to_string(numLevel);
}
// The underscore separates level and index: level 1, index 12 is "1_12" and level 11, index 2 is
// "11_2".
std::string solutionStarKey(int numLevel, int ind) {
    return ClassSharePrefs::TAKED_SOLUTION_STAR + std::to_string(numLevel) + "_" +
           std::to_string(ind);
}

}  // namespace

int ClassSharePrefs::LevelSelected() {
    return readInt(PREF_LEVEL_SELECTED);
}
void ClassSharePrefs::LevelSelected(int value) {
    writeInt(PREF_LEVEL_SELECTED, value);
}
int ClassSharePrefs::HouseSelected() {
    return readInt(PREF_HOUSE_SELECTED);
}
void ClassSharePrefs::HouseSelected(int value) {
    writeInt(PREF_HOUSE_SELECTED, value);
}
int ClassSharePrefs::MaxLevelBeWin() {
    return readInt(PREF_LEVEL_WIN_MAX);
}
// Unlike the plain setters around it, this one keeps the larger value: writing 3 after 5 leaves 5.
void ClassSharePrefs::MaxLevelBeWin(int value) {
    raiseTo(PREF_LEVEL_WIN_MAX, value);
}
int ClassSharePrefs::AllStarsCount() {
    return readInt(ALL_STARS_COUNT);
}
void ClassSharePrefs::AllStarsCount(int value) {
    writeInt(ALL_STARS_COUNT, value);
}
int ClassSharePrefs::AllTarakanKilledCount() {
    return readInt(PREF_ALL_TARAKAN_KILLED_COUNT);
}
void ClassSharePrefs::AllTarakanKilledCount(int value) {
    writeInt(PREF_ALL_TARAKAN_KILLED_COUNT, value);
}
int ClassSharePrefs::CountGamePlayed() {
    return readInt(PREF_COUNT_GAME_PLAYED);
}
void ClassSharePrefs::CountGamePlayed(int value) {
    writeInt(PREF_COUNT_GAME_PLAYED, value);
}
int ClassSharePrefs::ReviweShown() {
    return readInt(IS_REVIWED_SHOWN);
}
void ClassSharePrefs::ReviweShown(int value) {
    writeInt(IS_REVIWED_SHOWN, value);
}
int ClassSharePrefs::IsPrizeWas() {
    return readInt(IS_PRIZE_30STARS_WAS);
}
void ClassSharePrefs::IsPrizeWas(int value) {
    writeInt(IS_PRIZE_30STARS_WAS, value);
}
int ClassSharePrefs::GooglePlayWasAutorize() {
    return readInt(IS_PLAY_AUTORIZED);
}
void ClassSharePrefs::GooglePlayWasAutorize(int value) {
    writeInt(IS_PLAY_AUTORIZED, value);
}
int ClassSharePrefs::CurrentSteps() {
    return readInt(PREF_CURRENT_STEPS);
}
void ClassSharePrefs::CurrentSteps(int value) {
    writeInt(PREF_CURRENT_STEPS, value);
}
// Until a mode has been stored, the standard one applies.
int ClassSharePrefs::LevelMode() {
    return readInt(PREF_LEVEL_MODE_INT, LEVEL_MODE_STANDART);
}
void ClassSharePrefs::LevelMode(int value) {
    writeInt(PREF_LEVEL_MODE_INT, value);
}
// A store without this key gives 1 and not 0, as CountKvartals does too.
int ClassSharePrefs::CurentGlobalLevel() {
    return readInt(PREF_CURRENT_GLOBAL_LEVEL, 1);
}
void ClassSharePrefs::CurentGlobalLevel(int value) {
    writeInt(PREF_CURRENT_GLOBAL_LEVEL, value);
}
int ClassSharePrefs::CurrentKvartal() {
    return readInt(PREF_CURRENT_KVARTAL);
}
void ClassSharePrefs::CurrentKvartal(int value) {
    writeInt(PREF_CURRENT_KVARTAL, value);
}
int ClassSharePrefs::CountKvartals() {
    return readInt(PREF_COUNT_KVARTALS, 1);
}
void ClassSharePrefs::CountKvartals(int value) {
    writeInt(PREF_COUNT_KVARTALS, value);
}
int ClassSharePrefs::LastOpenLevel() {
    return readInt(PREF_LAST_OPEN_LEVEL);
}
void ClassSharePrefs::LastOpenLevel(int value) {
    writeInt(PREF_LAST_OPEN_LEVEL, value);
}
int ClassSharePrefs::IsShowFps() {
    return readInt(IS_SHOW_FPS);
}
void ClassSharePrefs::IsShowFps(int value) {
    writeInt(IS_SHOW_FPS, value);
}
int ClassSharePrefs::IsAdTest() {
    return readInt(IS_ADS_TEST);
}
void ClassSharePrefs::IsAdTest(int value) {
    writeInt(IS_ADS_TEST, value);
}
// Stored as "off" so that a missing key, which reads as false, leaves the sound on. MusicOff works
// the same way.
bool ClassSharePrefs::SoundOff() {
    return readBool(PREF_SOUND_OFF);
}
void ClassSharePrefs::SoundOff(bool value) {
    writeBool(PREF_SOUND_OFF, value);
}
bool ClassSharePrefs::MusicOff() {
    return readBool(PREF_MUSIC_OFF);
}
void ClassSharePrefs::MusicOff(bool value) {
    writeBool(PREF_MUSIC_OFF, value);
}
bool ClassSharePrefs::IsShowDebugButtons() {
    return readBool(IS_SHOW_DEBUG_BUTTONS);
}
void ClassSharePrefs::IsShowDebugButtons(bool value) {
    writeBool(IS_SHOW_DEBUG_BUTTONS, value);
}
bool ClassSharePrefs::CalmMotion() {
    return readBool(PREF_CALM_MOTION);
}
void ClassSharePrefs::CalmMotion(bool value) {
    writeBool(PREF_CALM_MOTION, value);
}
// The names FingerKey may return. The first is its fallback, so the list must not become empty,
// and a new first entry changes the default key. The list is static, so the returned reference
// stays valid after the call.
const std::vector<std::string>& ClassSharePrefs::FingerKeys() {
    static const std::vector<std::string> keys = {"space", "up", "shift"};
    return keys;
}
// Returns a stored name only if it is in FingerKeys. With nothing usable stored, or a name since
// taken off the list, the answer is "space".
std::string ClassSharePrefs::FingerKey() {
    const std::string stored = px::PrefsStore::current().getString(PREF_FINGER_KEY);
    for (const std::string& key : FingerKeys())
        if (key == stored)
            return key;
    return FingerKeys().front();
}
// Stores the name unchecked; one that is not in FingerKeys has no effect, because the getter falls
// back to the first key.
void ClassSharePrefs::FingerKey(const std::string& key) {
    px::PrefsStore::current().setString(PREF_FINGER_KEY, key);
}

// Reading has a side effect: it also brings ClassFlags::IsDebugAdMob into line with the store.
// Only exactly 1 switches the flag on, while the caller gets the raw number.
int ClassSharePrefs::DebugAds() {
    const int value = readInt(IS_DEBUG_ADS);
    ClassFlags::IsDebugAdMob = value == 1;
    return value;
}

void ClassSharePrefs::DebugAds(int value) {
    writeInt(IS_DEBUG_ADS, value);
    // Set here as well, so the flag follows a new value without waiting for the next read.
    ClassFlags::IsDebugAdMob = value == 1;
}

int ClassSharePrefs::GetKvartalToPlay() {
    return readInt(PREF_KVARTAL_PLAY);
}
int ClassSharePrefs::GetLocalLevelToPlay() {
    return readInt(PREF_LOCAL_HOUSE_PLAY);
}
void ClassSharePrefs::SetKvartalToPlay(int value) {
    writeInt(PREF_KVARTAL_PLAY, value);
}
void ClassSharePrefs::SetLocalLevelToPlay(int value) {
    writeInt(PREF_LOCAL_HOUSE_PLAY, value);
}
bool ClassSharePrefs::IsTrenningOffered() {
    return readBool(IS_TRENNING_OFFERED);
}
void ClassSharePrefs::IsTrenningOffered(bool value) {
    writeBool(IS_TRENNING_OFFERED, value);
}
std::string ClassSharePrefs::GetRoofHouseToPlay() {
    return store().getString(PREF_HOUSEROOF_PLAY);
}
std::string ClassSharePrefs::GetHouseMaterialCloseToPlay() {
    return store().getString(PREF_HOUSEMATERIALCLOSE_PLAY);
}
std::string ClassSharePrefs::GetHouseMaterialWinToPlay() {
    return store().getString(PREF_HOUSEMATERIALWIN_PLAY);
}

// A read followed by a write, adding one for each call, so it must run once for each start of the
// game. ClassPreloader compares this count with its limit for skipping the intro.
void ClassSharePrefs::SetGameLoaded() {
    writeInt(PREF_COUNT_GAME_LOADED, plusOne(GetCountGameLoaded()));
}
int ClassSharePrefs::GetCountGameLoaded() {
    return readInt(PREF_COUNT_GAME_LOADED);
}

// Each call moves the cycle on and saves it, so a caller that needs the number twice has to keep
// it.
int ClassSharePrefs::GetPrefTrackBonus() {
    constexpr int kTracks = 4;
    // A counter outside 1..4 (from a damaged or hand-edited store) restarts the cycle instead of
    // naming a track that does not exist.
    const int stored = readInt(PREF_TRACK_BONUS);
    // A new store holds 0 and gives 1; after that come 2, 3 and 4. A stored 4 fails the test and
    // starts again at 1.
    const int next = stored >= 0 && stored < kTracks ? stored + 1 : 1;
    writeInt(PREF_TRACK_BONUS, next);
    return next;
}

// Goes through raiseTo, so a status below the stored one is ignored.
void ClassSharePrefs::SetStatusHouse(int houseNum, int value) {
    raiseTo(houseStatusKey(houseNum), value);
}
int ClassSharePrefs::GetStatusHouse(int houseNum) {
    return readInt(houseStatusKey(houseNum));
}

void ClassSharePrefs::SetStatusLevel(int numKvartal, int numHouse, int value, float checkPoint) {
    (void)checkPoint;
    // The level status can only rise as well, so repeating a call with an earlier status does not
    // close or reset a house.
    raiseTo(levelStatusKey(numKvartal, numHouse), value);
}
// A house whose status was never written counts as closed, which is what SetNextHouseReadyToOpen
// tests for.
int ClassSharePrefs::GetStatusLevel(int numKvartal, int localNumHouse) {
    return readInt(levelStatusKey(numKvartal, localNumHouse), HOUSE_CLOSE);
}

// Opens the house that follows the given one and moves LastOpenLevel on. The first two numbers
// find the next house, while the global number is used only for LastOpenLevel.
void ClassSharePrefs::SetNextHouseReadyToOpen(int numCurrentKvartal, int localNumCurrentLevel,
                                              int globalNumCurrentLevel) {
    const int countHouses = GetCountHousesInKvartal(numCurrentKvartal);
    px::logInfo("ClassSharePrefs", "SetNextHouseReadyToOpen", "numCurrentKvartal",
                numCurrentKvartal, "localNumCurrentLevel", localNumCurrentLevel, "countHouses",
                countHouses, "CountKvartals", CountKvartals());
    // The count of houses is never written by the game, so this moves to house 1 of the next
    // quarter; the last quarter is not a stop either.
    const bool lastHouse = localNumCurrentLevel >= countHouses;
    // With no count stored countHouses is 0, so house 3 of quarter 1 leads to house 1 of quarter
    // 2. With a count of 9 it would lead to house 4 of quarter 1.
    const int nextKvartal = lastHouse ? plusOne(numCurrentKvartal) : numCurrentKvartal;
    const int nextHouse = lastHouse ? 1 : localNumCurrentLevel + 1;
    // A next house that is no longer closed is left alone, and so is LastOpenLevel; replaying an
    // old level therefore does not pull it back.
    if (GetStatusLevel(nextKvartal, nextHouse) != HOUSE_CLOSE)
        return;
    // The status is the guard that makes a second call do nothing, so it is written last: a run
    // stopped between the two writes does both again next time instead of losing LastOpenLevel.
    LastOpenLevel(plusOne(globalNumCurrentLevel));
    SetStatusLevel(nextKvartal, nextHouse, HOUSE_READY);
}

// Gives 0 for a quarter without a stored count, and SetNextHouseReadyToOpen then takes any house
// from 0 up as the last.
int ClassSharePrefs::GetCountHousesInKvartal(int numKvartal) {
    return readInt(countHousesKey(numKvartal));
}
void ClassSharePrefs::SetCountHousesInKvartal(int numKvartal, int value) {
    writeInt(countHousesKey(numKvartal), value);
}

// A plain write that, unlike the statuses, can also go down; ClearStarsChellenge relies on this to
// take stars back.
void ClassSharePrefs::SetStarChallengeGeted(int ID_StarChallenge, int numLevel, int numKvartal,
                                            int levelMode, int value) {
    writeInt(starChallengeKey(ID_StarChallenge, numLevel, numKvartal, levelMode), value);
}
int ClassSharePrefs::GetStatusStarChallengeGeted(int ID_StarChallenge, int numLevel, int numKvartal,
                                                 int levelMode) {
    return readInt(starChallengeKey(ID_StarChallenge, numLevel, numKvartal, levelMode));
}

// Only ever sets the mark to 1; of the methods here, only ClearAll removes it again.
void ClassSharePrefs::SetModeLevelWinProfi(int numKvartal, int numLevel) {
    writeInt(quarterAndLevelKey(PREF_MODE_WIN_LEVEL_PROFI, numKvartal, numLevel), 1);
}
int ClassSharePrefs::GetWinLevelModeProfi(int numKvartal, int numLevel) {
    return readInt(quarterAndLevelKey(PREF_MODE_WIN_LEVEL_PROFI, numKvartal, numLevel));
}

int ClassSharePrefs::GetTypeLevel(int numKvartal, int numLevel) {
    return readInt(quarterAndLevelKey(PREF_TYPE_LEVEL, numKvartal, numLevel));
}
void ClassSharePrefs::SetTypeLevel(int numKvartal, int numLevel, int value) {
    writeInt(quarterAndLevelKey(PREF_TYPE_LEVEL, numKvartal, numLevel), value);
}

int ClassSharePrefs::GetLevelScores(int numKvartal, int localNumLevel) {
    return readInt(quarterAndLevelKey(PREF_SCORES_HOUSE, numKvartal, localNumLevel));
}

// Stores a higher score, but reports a record only if there was a positive score to beat. A first
// 500 is stored and returns false, 700 after it is stored and returns true, and another 700
// changes nothing and returns false.
bool ClassSharePrefs::SetScoreHouseAndReturnIsRecord(int numKvartal, int localNumLevel, int value) {
    const int oldScore = GetLevelScores(numKvartal, localNumLevel);
    if (oldScore >= value)
        return false;
    writeInt(quarterAndLevelKey(PREF_SCORES_HOUSE, numKvartal, localNumLevel), value);
    return oldScore > 0;
}

int ClassSharePrefs::GetGlobalNumLevel(int numKvartal, int localNumLevel) {
    return readInt(quarterAndLevelKey(PREF_GLOBAL_NUM_LEVEL, numKvartal, localNumLevel));
}
void ClassSharePrefs::SetGlobalNumLevel(int numKvartal, int localNumLevel, int value) {
    writeInt(quarterAndLevelKey(PREF_GLOBAL_NUM_LEVEL, numKvartal, localNumLevel), value);
}

int ClassSharePrefs::GetAllStarsOnLevel(int numLevel) {
    // Clamped on reading as well as on writing, so a negative number already in the store still
    // comes out as 0.
    return std::max(0, readInt(allStarsOnLevelKey(numLevel)));
}
void ClassSharePrefs::SetAllStarsOnLevel(int numLevel, int count) {
    writeInt(allStarsOnLevelKey(numLevel), std::max(0, count));
}

int ClassSharePrefs::GetTakedStarsOnLevel(int numLevel) {
    return readInt(takedStarsKey(numLevel));
}
// Adds one on every call and does not know which star was taken, so the caller must call it once
// for each star.
void ClassSharePrefs::SetOneTakedStarOnLevel(int numLevel) {
    writeInt(takedStarsKey(numLevel), plusOne(GetTakedStarsOnLevel(numLevel)));
}
void ClassSharePrefs::ClearTakedStarOnLevel(int numLevel) {
    writeInt(takedStarsKey(numLevel), 0);
}

int ClassSharePrefs::GetTakedSolutionStar(int numLevel, int ind) {
    return readInt(solutionStarKey(numLevel, ind));
}
// Marks a single star by its index, so repeating the call changes nothing, unlike the counter
// above. The two are separate values, and neither method updates the other.
void ClassSharePrefs::SetTakeSolutionStar(int numLevel, int ind) {
    writeInt(solutionStarKey(numLevel, ind), 1);
}
void ClassSharePrefs::SetClearTakedSolutionStar(int numLevel, int ind) {
    writeInt(solutionStarKey(numLevel, ind), 0);
}

// Prepares a new store: house 1 of quarter 1 becomes ready and quarter 1 the current one. A
// current quarter of 0, the default of a missing key, means this has not been completed. Repeating
// the first write is harmless, as SetStatusLevel never lowers a status.
void ClassSharePrefs::StartSettings() {
    if (CurrentKvartal() != 0)
        return;
    // CurrentKvartal is the guard that makes this run once, so it is written last: a run
    // stopped between the two writes sets house 1 ready on the next start instead of leaving
    // the first quarter closed for good.
    SetStatusLevel(1, 1, HOUSE_READY);
    CurrentKvartal(1);
}

// Writes 5 quarters x 10 levels x 2 modes x 6 challenges = 600 keys, whether or not they existed
// before. A star outside these ranges keeps its state, so a new challenge, mode, quarter or level
// has to be added here too.
void ClassSharePrefs::ClearStarsChellenge() {
    constexpr std::array<int, 6> challenges = {STAR_LEVEL_COMPLETE,        STAR_ALL_BUGS_KILLED,
                                               STAR_60_BUGS_KILLED,        STAR_30_BUGS_KILLED,
                                               STAR_LEVEL_WIN_WITHOUT_DIE, STAR_ON_UP};
    constexpr std::array<int, 2> modes = {LEVEL_MODE_STANDART, LEVEL_MODE_PROFI};
    // Both ranges start at 0 and include their upper end, so they also cover stars stored under
    // quarter or level 0.
    for (int numKvartal = 0; numKvartal <= 4; ++numKvartal) {
        for (int numLevel = 0; numLevel <= 9; ++numLevel) {
            for (int levelMode : modes) {
                for (int id : challenges) {
                    SetStarChallengeGeted(id, numLevel, numKvartal, levelMode, STAR_NOT_GETED);
                }
            }
        }
    }
}

// Settings share the store with progress, so the mute choices and the finger key go as well.
// CurrentKvartal then reads 0 again, and the next StartSettings opens the first house anew.
void ClassSharePrefs::ClearAll() {
    store().deleteAll();
}
