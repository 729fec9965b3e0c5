#pragma once
#include "platform/scene/AssetRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassHeroControlManager;
class ClassHeroGameAnimations;
class ClassPanelContinue;
class ClassPanelDataLevel;
class ClassPanelPause;
class ClassPanelWin;
class ClassRunnerScoresController;
namespace px {
class Object;
}

// The flow of the runner: one long tower climbed for height. A death offers one continue a run;
// a decline, or a death after the continue, ends the run: the height is stored for the next run
// to go on from and the score panel counts it up, with the way back to the menu.
class ClassRunnerManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassRunnerManager, px::Behaviour)
public:
    static constexpr float kSecondsBeforeContinue = 2.0f;
    static constexpr int kScoreCountStep = 1;

    static ClassRunnerManager* RunnerManager;

    px::Handle<ClassPanelPause> panelPause;
    px::Handle<ClassPanelDataLevel> panelDataLevel;
    px::Handle<px::Behaviour> tarakanController;
    px::Handle<ClassRunnerScoresController> scoresController;
    px::Handle<ClassHeroControlManager> heroController;
    px::AssetRef prefPanelContinue;
    // The score panel of a run's end, the pause button, and the canvas the offer opens on.
    px::Handle<ClassPanelWin> panelWin;
    px::Handle<px::Object> buttonPause;
    px::Handle<px::Object> canvas;

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    void heroDied(px::Behaviour* e);
    void goSelector();
    void goMenu();
    void playAgain();
    void pressPause();

    void CAMERA_COMES_TO_HERO_TO_START_MOVE(px::Behaviour* arg);
    void PANEL_CONTINUE_ALLOW(px::Behaviour* arg);
    void PANEL_CONTINUE_DONT_ALLOW(px::Behaviour* arg);

    bool isRestoreWas() const { return isRestoreWas_; }
    bool isRunOver() const { return isRunOver_; }
    ClassPanelContinue* panelContinue() const { return panelContinue_.get(); }

private:
    px::Routine startAfterStep();
    void continueStep();
    void endRun();
    void subscribe(bool isOn);
    void subscribePanel(bool isOn);
    void closePanelContinue();
    void followHero(ClassHeroGameAnimations* hero);
    void holdFirstPipe(ClassHeroGameAnimations* hero);
    px::Object* heroObject() const;

    px::Handle<ClassPanelContinue> panelContinue_;
    bool isRestoreWas_ = false;
    bool isRunOver_ = false;
    bool isPanelSubscribed_ = false;
    bool isCameraReady_ = false;
};
