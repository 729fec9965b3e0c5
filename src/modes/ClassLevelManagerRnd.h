#pragma once
#include <string>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Behaviour.h"

namespace px {
class Text;
}
class ClassComplexManager;
class ClassHeroControlManager;
class ClassPanelContinue;
class ClassQuarterWinPanel;
class ClassTarakanController;

// The flow of the level-list scene, where the houses of a quarter are played one at a time, in
// the standard or the profi mode. The levels are the children of this object: each is a column
// of its own with one generated tower and a scripted finale. The manager activates the chosen
// level, starts the hero, offers the continue once a level, and on the finale's win stores the
// level's status, opens the next house, marks the profi win and grants the level's star
// challenges, then shows the level's result.
class ClassLevelManagerRnd : public px::Behaviour {
    PX_BEHAVIOUR(ClassLevelManagerRnd, px::Behaviour)
public:
    static ClassLevelManagerRnd* LevelManagerRnd;
    static constexpr float kSecondsBeforeContinue = 2.0f;
    static constexpr float LevelMusicValume = 0.25f;

    px::Handle<px::Behaviour> distanceController;
    int numKvartal = 1;
    int numLevel = 1;
    int numLevelGlobal = 1;
    px::Handle<px::Object> panelPause;
    px::Handle<ClassQuarterWinPanel> panelDataLevel;
    px::Handle<px::Text> textNumLevel;
    px::Handle<px::Object> textProfi;
    px::Handle<px::Object> butSelector;
    px::Handle<px::Object> allStars;
    px::Handle<ClassTarakanController> tarakanController;
    bool isModeProfi = false;
    bool isLevelFromSelector = false;
    bool isHeroWasDied = false;
    int levelMode = 0;
    int nextLevel = 1;
    px::AssetRef prefPanelContinue;
    px::Handle<ClassHeroControlManager> heroController;
    // Where the cloned panels go (an interface element needs a canvas above it).
    px::Handle<px::Object> canvas;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void levelCompleted(int typeCompleted);
    void showWinPanel();
    void showPanelPause();
    void goSelector();
    // The level panel's moves: the next house of the quarter, this one again in a mode, the
    // menu.
    void playNextLevel();
    void playAgainInMode(int mode);
    void goMenu();

    // The column of the level being played, or nullptr.
    ClassComplexManager* complex() const;
    // How many levels (houses) the quarter of this scene holds.
    int countLevels() const;

    void REACTOR_ACTIVATED(px::Behaviour* arg);
    void HERO_DIED(px::Behaviour* arg);
    void STAR_ON_UP_TAKED(px::Behaviour* arg);
    void CAMERA_COMES_TO_HERO_TO_START_MOVE(px::Behaviour* arg);
    void HERO_TOUCH_JUMPER(px::Behaviour* arg);
    void HERO_FIRST_JUMP(px::Behaviour* arg);
    void TARAKAN_HIT(px::Behaviour* arg);
    void PANEL_CONTINUE_ALLOW(px::Behaviour* arg);
    void PANEL_CONTINUE_DONT_ALLOW(px::Behaviour* arg);

private:
    void chooseLevel();
    ClassComplexManager* placedLevel() const;
    void activateLevelChild();
    px::Routine startAfterStep();
    void continueStep();
    void subscribe(bool isOn);
    void subscribePanelContinue(bool isOn);
    void hideObject(px::Object* o) const;
    void grantChallenges();

    px::Handle<ClassComplexManager> complex_;
    px::Handle<ClassPanelContinue> panelContinue;
    bool isRestoreWas = false;
    bool isMusicStarted_ = false;
    bool isCameraReadySubscribed_ = false;
    bool isPanelContinueSubscribed_ = false;
};
