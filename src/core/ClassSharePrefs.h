#pragma once
#include <string>
#include <vector>

// The one place that names the keys of the player's saved progress, settings and statistics and
// builds the keys made of quarter, house, level, mode and star numbers. Everything is static and
// goes straight to px::PrefsStore::current(): each write is stored at once, nothing is buffered.
//
// The key texts are the stored format and stay exactly as they are, misspellings included
// ("REVIWED", "CHELLENGE", "TAKED", "stringIS_SHOW_FPS").
//
// A setting with a getter and a setter is a pair of overloads named after it: LevelSelected()
// reads, LevelSelected(value) writes. Booleans are stored as 1 or 0 and read as true only for 1.
//
// Main thread only.
class ClassSharePrefs {
public:
    // Star challenge ids (equal to the values of the challenge icons' enumeration).
    static constexpr int STAR_LEVEL_COMPLETE = 0;
    static constexpr int STAR_LEVEL_WIN_WITHOUT_DIE = 1;
    static constexpr int STAR_30_BUGS_KILLED = 2;
    static constexpr int STAR_60_BUGS_KILLED = 3;
    static constexpr int STAR_ALL_BUGS_KILLED = 4;
    static constexpr int STAR_ON_UP = 5;
    // Level modes.
    static constexpr int LEVEL_MODE_STANDART = 0;
    static constexpr int LEVEL_MODE_PROFI = 1;
    // Place kinds.
    static constexpr int PLACE_HOLE = 0;
    static constexpr int PLACE_HOUSE = 1;
    static constexpr int PLACE_TRENNING = 2;
    // House and level statuses, in the order in which they rise.
    static constexpr int HOUSE_CLOSE = 0;
    static constexpr int HOUSE_READY = 1;  // the selector animates its opening
    static constexpr int HOUSE_OPEN = 2;
    static constexpr int HOUSE_WIN_FULL = 3;
    // Star challenge statuses.
    static constexpr int STAR_NOT_GETED = 0;
    static constexpr int STAR_GETED_NEW = 1;  // earned, not yet shown to the player
    static constexpr int STAR_GETED_OLD = 2;  // earned and shown
    static constexpr int STAR_GETED_AGAIN = 3;

    // Simple keys.
    static const std::string PREF_LEVEL_SELECTED;
    static const std::string PREF_HOUSE_SELECTED;
    static const std::string PREF_LEVEL_WIN_MAX;
    static const std::string ALL_STARS_COUNT;
    static const std::string PREF_ALL_TARAKAN_KILLED_COUNT;
    static const std::string PREF_COUNT_GAME_LOADED;
    static const std::string PREF_COUNT_GAME_PLAYED;
    static const std::string IS_REVIWED_SHOWN;
    static const std::string IS_PRIZE_30STARS_WAS;
    static const std::string IS_PLAY_AUTORIZED;
    static const std::string PREF_SOUND_OFF;
    static const std::string PREF_MUSIC_OFF;
    static const std::string PREF_TRACK_BONUS;
    static const std::string PREF_CURRENT_STEPS;
    static const std::string CUR_HEIGHT;  // used directly by the runner's height counter
    static const std::string PREF_LEVEL_MODE_INT;
    static const std::string PREF_CURRENT_GLOBAL_LEVEL;
    static const std::string PREF_CURRENT_KVARTAL;
    static const std::string PREF_COUNT_KVARTALS;
    static const std::string PREF_KVARTAL_PLAY;
    static const std::string PREF_LOCAL_HOUSE_PLAY;
    static const std::string PREF_HOUSEROOF_PLAY;
    static const std::string PREF_HOUSEMATERIALCLOSE_PLAY;
    static const std::string PREF_HOUSEMATERIALWIN_PLAY;
    static const std::string PREF_LAST_OPEN_LEVEL;
    static const std::string IS_SHOW_FPS;  // "stringIS_SHOW_FPS"
    static const std::string IS_SHOW_DEBUG_BUTTONS;
    static const std::string IS_ADS_TEST;
    static const std::string IS_DEBUG_ADS;
    // Desktop settings of the menu's drawer.
    static const std::string PREF_CALM_MOTION;
    static const std::string PREF_FINGER_KEY;
    static const std::string CUR_SELECTOR_ICON;  // written directly by the house selector
    static const std::string IS_SELECTOR_WAS;    // written directly by the house selector
    static const std::string IS_TRENNING_OFFERED;

    // Prefixes of the composite keys.
    static const std::string PREF_LEVEL_STATUS;  // + quarter + "-" + house
    static const std::string PREF_HOUSE_STATUS;  // "PREF_ICON_STATUS" + "-" + house
    static const std::string
        STAR_CHELLENGE;  // + "-" + id + "-" + level + "-" + quarter + "-" + mode
    static const std::string PREF_MODE_WIN_LEVEL_PROFI;  // + quarter + "-" + level
    static const std::string PREF_TYPE_LEVEL;            // + quarter + "-" + level
    static const std::string PREF_COUNT_HOUSES;          // + quarter
    static const std::string PREF_SCORES_HOUSE;          // + quarter + "-" + level
    static const std::string PREF_GLOBAL_NUM_LEVEL;      // + quarter + "-" + level
    static const std::string ALL_STARS_ON_LEVEL;         // + level
    static const std::string TAKED_STARS_ON_LEVEL;       // + level
    static const std::string TAKED_SOLUTION_STAR;        // + level + "_" + star index

    // An event of the bus on which the roof set piece listens; not a key.
    static const std::string EVENT_HOUSE_LAMP_ON;

    static int LevelSelected();
    static void LevelSelected(int value);
    static int HouseSelected();
    static void HouseSelected(int value);
    static int MaxLevelBeWin();
    static void MaxLevelBeWin(int value);  // only raises
    static int AllStarsCount();
    static void AllStarsCount(int value);
    static int AllTarakanKilledCount();
    static void AllTarakanKilledCount(int value);
    static int CountGamePlayed();
    static void CountGamePlayed(int value);
    static int ReviweShown();
    static void ReviweShown(int value);
    static int IsPrizeWas();
    static void IsPrizeWas(int value);
    static int GooglePlayWasAutorize();
    static void GooglePlayWasAutorize(int value);
    static int CurrentSteps();
    static void CurrentSteps(int value);
    static int LevelMode();
    static void LevelMode(int value);
    static int CurentGlobalLevel();  // 1 on a fresh store
    static void CurentGlobalLevel(int value);
    static int CurrentKvartal();  // 0 on the first run
    static void CurrentKvartal(int value);
    static int CountKvartals();  // 1 on a fresh store
    static void CountKvartals(int value);
    static int LastOpenLevel();
    static void LastOpenLevel(int value);
    static int IsShowFps();
    static void IsShowFps(int value);
    static int IsAdTest();
    static void IsAdTest(int value);
    static bool SoundOff();
    static void SoundOff(bool value);
    static bool MusicOff();
    static void MusicOff(bool value);
    static bool IsShowDebugButtons();
    static void IsShowDebugButtons(bool value);
    // Calm motion: no camera shakes or sways and slower flights, for players whom motion troubles.
    static bool CalmMotion();
    static void CalmMotion(bool value);
    // The key the player chose to act as the finger besides the space bar: one of FingerKeys(),
    // "space" when nothing (or a name we do not know) is stored.
    static std::string FingerKey();
    static void FingerKey(const std::string& key);
    static const std::vector<std::string>& FingerKeys();
    // Both also set ClassFlags::IsDebugAdMob to (value == 1).
    static int DebugAds();
    static void DebugAds(int value);

    static int GetKvartalToPlay();
    static int GetLocalLevelToPlay();
    // The quarter and its house (local level) the level-list scene plays; the menu's entry of
    // the quarter flow writes them.
    static void SetKvartalToPlay(int value);
    static void SetLocalLevelToPlay(int value);
    // The training was offered at a first play (once in the player's life).
    static bool IsTrenningOffered();
    static void IsTrenningOffered(bool value);
    static std::string GetRoofHouseToPlay();
    static std::string GetHouseMaterialCloseToPlay();
    static std::string GetHouseMaterialWinToPlay();

    // Counts one more start-up that reached the main menu.
    static void SetGameLoaded();
    static int GetCountGameLoaded();
    // The next bonus-level music track: 1, 2, 3, 4, 1, 2 ... (the counter is stored).
    static int GetPrefTrackBonus();

    // Statuses only rise: a lower value than the stored one is ignored.
    static void SetStatusHouse(int houseNum, int value);
    static int GetStatusHouse(int houseNum);
    // checkPoint is accepted and not used.
    static void SetStatusLevel(int numKvartal, int numHouse, int value, float checkPoint = 0.0f);
    static int GetStatusLevel(int numKvartal, int localNumHouse);
    // After a level of the quarter flow: makes the next house ready if it is still closed.
    static void SetNextHouseReadyToOpen(int numCurrentKvartal, int localNumCurrentLevel,
                                        int globalNumCurrentLevel);

    static int GetCountHousesInKvartal(int numKvartal);
    static void SetCountHousesInKvartal(int numKvartal, int value);

    static void SetStarChallengeGeted(int ID_StarChallenge, int numLevel, int numKvartal,
                                      int levelMode, int value);
    static int GetStatusStarChallengeGeted(int ID_StarChallenge, int numLevel, int numKvartal,
                                           int levelMode);

    static void SetModeLevelWinProfi(int numKvartal, int numLevel);  // stores 1
    static int GetWinLevelModeProfi(int numKvartal, int numLevel);

    static int GetTypeLevel(int numKvartal, int numLevel);
    static void SetTypeLevel(int numKvartal, int numLevel, int value);

    static int GetLevelScores(int numKvartal, int localNumLevel);
    // Stores value if it beats the stored score; true only when it beat an earlier score above 0
    // (a first score is stored but is not a record).
    static bool SetScoreHouseAndReturnIsRecord(int numKvartal, int localNumLevel, int value);

    static int GetGlobalNumLevel(int numKvartal, int localNumLevel);
    static void SetGlobalNumLevel(int numKvartal, int localNumLevel, int value);

    // Never below 0, read or written.
    static int GetAllStarsOnLevel(int numLevel);
    static void SetAllStarsOnLevel(int numLevel, int count);

    static int GetTakedStarsOnLevel(int numLevel);
    static void SetOneTakedStarOnLevel(int numLevel);
    static void ClearTakedStarOnLevel(int numLevel);

    static int GetTakedSolutionStar(int numLevel, int ind);
    static void SetTakeSolutionStar(int numLevel, int ind);        // stores 1
    static void SetClearTakedSolutionStar(int numLevel, int ind);  // stores 0

    // First-run defaults: quarter 1 with its house 1 ready; does nothing once a quarter is set.
    static void StartSettings();
    // Every star challenge of quarters 0-4, levels 0-9, both modes, back to STAR_NOT_GETED.
    static void ClearStarsChellenge();
    // Deletes every key of the store.
    static void ClearAll();
};
