#pragma once
#include <string>

#include "core/ClassFlags.h"
#include "platform/scene/AssetRef.h"
#include "platform/scene/Behaviour.h"

class ClassControllerLevelsSkin;
class ClassAllStars;
class ClassComplexManager;
class ClassCreatorTrubsRnd;
class ClassDistanceController;
class ClassHeroControlManager;
class ClassHeroGameAnimations;
class ClassMoveToJumper;
class ClassPanelRewiew;
class ClassPanelWinRunnerCheckpoints;
class ClassStarFlyToAll;
class ClassStarsTakedController;
class ClassTrackCollection;

// The flow of the level scene, where the levels are played one after another on one column of
// towers. It picks the level the scene starts at, starts the hero, stores every win (the level,
// the house at its lever), reports wins to the game services, decides after a death between an
// immediate replay and the continue offer, flies the taken stars into the wallet and chooses the
// music.
class ClassLevelModeModule : public px::Behaviour {
    PX_BEHAVIOUR(ClassLevelModeModule, px::Behaviour)
public:
    static constexpr float LevelMusicValume = 0.25f;
    static constexpr float kBonusMusicVolume = 0.4f;
    static constexpr float kLevel100MusicVolume = 0.6f;
    static constexpr int kStepsBeforeFlashMessage = 30;
    static constexpr int kStepsBeforeBonusMusic = 40;
    static constexpr int kStepsBetweenManyStars = 8;
    static constexpr int kStepsBeforePauseButtonAfterPanel = 10;
    static constexpr int kStepsBeforePauseButtonOnNewHero = 40;
    static constexpr int kStepsBeforeHouseWinSound = 29;
    static constexpr float kSecondsBeforeReview = 0.5f;
    static constexpr float kSecondsBeforeWinPanel = 0.7f;
    static constexpr float kSecondsAfterReview = 0.3f;
    static constexpr int kLevelOfGameEnd = 101;
    // The hundredth level, which has its own music: levels are numbered from 0, so it is 99.
    static constexpr int kLevel100 = ClassFlags::CountLevels - 1;
    static constexpr int kGamesPlayedForReview = 2;

    // Scene data. The skins, the pedestal and the flash message are objects of screens still to
    // come; until then they may stay empty and are skipped.
    px::AssetRef prefPanelContinue;
    px::AssetRef prefPanelReviwe;
    px::Handle<ClassStarsTakedController> starsTakedController;
    px::Handle<px::Object> buttonPause;
    px::Handle<ClassComplexManager> complexManager;
    px::Handle<ClassAllStars> allStars;
    px::Handle<px::Object> flashMessage;
    px::Handle<ClassHeroControlManager> heroController;
    px::Handle<px::Object> speedEffect;
    px::Handle<ClassControllerLevelsSkin> controllerLevelsSkin;
    px::AssetRef prefPanelWin;
    px::Handle<ClassDistanceController> distanceController;
    px::Handle<px::Object> canvas;
    int curLevel = 0;
    int curHouse = 1;
    px::Handle<px::Behaviour> pedistal;
    bool isPedistalExist = false;
    bool isMainMenuMode = false;
    static bool IsLevelWinnedInSession;
    bool isBonusLevel = false;
    bool is100Level = false;
    float minDistForContinue = 1.0f;

    // The module of the running level scene (one a scene), or nullptr.
    static ClassLevelModeModule* LevelModeModule;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void setMainMenuMode();
    void startLevelFromMenu();
    void bugDied(px::Behaviour* e);
    void winHouse(px::Behaviour* e);
    void onPanelWinHided();

    // The level the scene starts at and its house: a level a designer fixed in the collection,
    // else the stored one, held within the game and the collection.
    void chooseLevel();
    // The offer after a death: replay at once, or offer to continue from the safe place.
    void decideContinue();

    void HERO_TOUCH_RYCHAG(px::Behaviour* arg);
    void HERO_TOUCH_JUMPER(px::Behaviour* arg);
    void HERO_DIED(px::Behaviour* arg);
    void HERO_FIRST_JUMP(px::Behaviour* arg);
    void CAMERA_COMES_TO_HERO_TO_START_MOVE(px::Behaviour* arg);
    void LEVEL_TRACK_CREATED(px::Behaviour* arg);
    void TIME_SCALE_0(px::Behaviour* arg);
    void TIME_SCALE_1(px::Behaviour* arg);
    void HERO_WILL_DIED(px::Behaviour* arg);
    void NEW_HERO_CREATED(px::Behaviour* arg);
    void HERO_CREATING_AND_READYPLAY(px::Behaviour* arg);
    void PANEL_CONTINUE_ALLOW(px::Behaviour* arg);
    void PANEL_CONTINUE_DONT_ALLOW(px::Behaviour* arg);
    void PANEL_CONTINUE_HIDED(px::Behaviour* arg);

    // The win panel while it waits for its next button; the auto-play tester presses it as the
    // player does.
    bool isPanelWinShown() const;
    void pressNextLevelOnPanelWin();

private:
    px::Routine startAfterStep();
    px::Routine flyStars(px::Handle<ClassStarFlyToAll> star);
    void subscribe(bool isOn);
    void subscribePanelContinue(bool isOn);
    ClassTrackCollection* trackCollection() const;
    ClassCreatorTrubsRnd* currentTrack() const;
    ClassHeroGameAnimations* hero() const;
    void showScreenData(bool isShown);
    void showPauseButton(bool isShown);
    void levelReady();
    void playGameMusic();
    void playBonusMusic();
    void storeWin();
    void reportWin(int level);
    void showPanelReview();
    void onPanelReviewHided();
    void showPanelWin();
    void pressNextOnPanelWin();
    void startNextLevel();
    void houseWinSound();
    void goToSelector();
    bool openPanelContinue(float percent);
    void testFonRemove(int level);
    void hideHeightBar();
    void startHeightBar(ClassCreatorTrubsRnd* track);
    void pauseHeightBar();
    void showHeightBarLevels(int from, int to);
    void holdFirstPipe(ClassHeroGameAnimations* newHero);
    void followHero(ClassHeroGameAnimations* newHero);
    void holdJumperFragment(px::Behaviour* fragment);
    bool bringNextTrack();
    void rotateJumperFragmentOn();

    px::Handle<ClassMoveToJumper> fragmentJumper;
    px::Handle<ClassPanelWinRunnerCheckpoints> panelWin_;
    px::Handle<ClassPanelRewiew> panelReview_;
    bool isHouseWin_ = false;
    bool isPanelContinueSubscribed_ = false;
};
