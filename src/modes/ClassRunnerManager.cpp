/*
 * Drives a runner scene from placing the hero to a new run or the final panel. One fixed step
 * after start the hero is placed, the height counter begins and he waits on the first pipe until
 * the camera's event, or a direct call, starts play. A death stops the counter and, after a delay,
 * leads to the continue offer, whose answer comes back through NotificationCenter, or to the final
 * panel if the continue was used. isRestoreWas_ and isRunOver_ carry the state of the run between
 * these steps.
 */
#include "modes/ClassRunnerManager.h"

#include "camera/ClassCamera.h"
#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "modes/ClassRunnerScoresController.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "scenario/ClassLevelPlayer.h"
#include "ui/ClassButtonMusic.h"
#include "ui/ClassButtonSound.h"
#include "ui/ClassPanelContinue.h"
#include "ui/ClassPanelDataLevel.h"
#include "ui/ClassPanelPause.h"
#include "ui/ClassPanelWin.h"
#include "ui/ClassSceneNames.h"

ClassRunnerManager* ClassRunnerManager::RunnerManager = nullptr;

namespace {
// The run report tells the height the counter shows and the best one of all runs.
[[maybe_unused]] const bool gReportSection = [] {
    px::Report::addSection("runner", [](px::ReportValue& report) {
        const ClassRunnerScoresController* scores = ClassRunnerScoresController::ScoresController;
        if (!ClassRunnerManager::RunnerManager || !scores)
            return;
        report["height"] = int(scores->currentHeight);
        report["record"] = scores->record();
    });
    return true;
}();
}  // namespace

PX_REGISTER(ClassRunnerManager) {
    PX_FIELD(panelPause);
    PX_FIELD(panelDataLevel);
    PX_FIELD(tarakanController);
    PX_FIELD(scoresController);
    PX_FIELD(heroController);
    PX_FIELD(prefPanelContinue);
    PX_FIELD(panelWin);
    PX_FIELD(buttonPause);
    PX_FIELD(canvas);
    PX_OP(goSelector);
    PX_OP(goMenu);
    PX_OP(playAgain);
    PX_OP(pressPause);
}

void ClassRunnerManager::awake() {
    RunnerManager = this;
}

void ClassRunnerManager::start() {
    ClassButtonSound::Init();
    ClassButtonMusic::Init();
    subscribe(true);
    startRoutine(startAfterStep());
}

void ClassRunnerManager::onDestroy() {
    // Clears the pointer only if it still names this object: a manager that woke in the meantime
    // has put itself there and must stay.
    if (RunnerManager == this)
        RunnerManager = nullptr;
    subscribe(false);
    subscribePanel(false);
}

void ClassRunnerManager::subscribe(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    using M = ClassRunnerManager;
    if (isOn) {
        bus->addCallback(ClassEventsName::HERO_DIED, this, &M::heroDied);
        bus->addCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
                         &M::CAMERA_COMES_TO_HERO_TO_START_MOVE);
    } else {
        bus->removeCallback(ClassEventsName::HERO_DIED, this, &M::heroDied);
        bus->removeCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
                            &M::CAMERA_COMES_TO_HERO_TO_START_MOVE);
    }
}

// Looked up on each call and not kept, so after restore or replay a caller gets the hero the
// manager holds then; null without a manager or a hero.
px::Object* ClassRunnerManager::heroObject() const {
    const ClassHeroControlManager* manager = heroController.get();
    const ClassHeroGameAnimations* hero = manager ? manager->hero.get() : nullptr;
    return hero ? hero->object() : nullptr;
}

px::Routine ClassRunnerManager::startAfterStep() {
    co_await px::nextFixedStep();
    // Empty handles are skipped. tarakanController is switched off here too and comes back on in
    // CAMERA_COMES_TO_HERO_TO_START_MOVE.
    for (px::Behaviour* b : {static_cast<px::Behaviour*>(panelPause.get()),
                             static_cast<px::Behaviour*>(panelDataLevel.get()),
                             tarakanController.get(), static_cast<px::Behaviour*>(panelWin.get())})
        if (b)
            b->object()->setActive(false);
    ClassHeroControlManager* manager = heroController.get();
    if (!manager) {
        px::logError("ClassRunnerManager", "startAfterStep", "heroController", "none");
        co_return;
    }
    // The hero manager builds the runner's one track as it places the hero on it.
    ClassHeroGameAnimations* hero = manager->activate(0, 0, true);
    // Comes after manager->activate, since the counter takes the hero's present height as its
    // zero. With 120 stored and the hero placed at y 3 it shows 120, and 127 once he is at y 10.
    if (ClassRunnerScoresController* scores = scoresController.get())
        scores->activate(heroObject());
    manager->playPlayer();
    holdFirstPipe(hero);
}

// He waits on the first pipe with closed hands; the first lift throws him on and the camera
// follows. A track without a fragment player has no climb to bring the camera: ready at once.
void ClassRunnerManager::holdFirstPipe(ClassHeroGameAnimations* hero) {
    if (!hero)
        return;
    if (ClassTapController* tap = hero->tapController.get()) {
        tap->setIsAllowMouseMode(true);
        tap->startCloseHands(true, object(), false);
    }
    followHero(hero);
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    const ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    if (!track || !track->player)
        CAMERA_COMES_TO_HERO_TO_START_MOVE(nullptr);
}

void ClassRunnerManager::followHero(ClassHeroGameAnimations* hero) {
    ClassCamera* camera = ClassCamera::Camera;
    if (!camera || !hero)
        return;
    camera->target = hero->object();
    camera->setOnTraking(-1.0f);
}

// Can be reached both by the event and by the direct call in holdFirstPipe, so isCameraReady_ lets
// it through once and a repeated arrival changes nothing.
void ClassRunnerManager::CAMERA_COMES_TO_HERO_TO_START_MOVE(px::Behaviour*) {
    if (isCameraReady_)
        return;
    isCameraReady_ = true;
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this,
                            &ClassRunnerManager::CAMERA_COMES_TO_HERO_TO_START_MOVE);
    if (px::Behaviour* bugs = tarakanController.get())
        bugs->object()->setActive(true);
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    if (ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr)
        track->setAllowSounds();
    if (ClassHeroControlManager* manager = heroController.get())
        manager->trackReadyToPlay();
}

// ---- pause -------------------------------------------------------------------------------------

void ClassRunnerManager::pressPause() {
    // The back key and a loss of focus come here too, so the method itself checks whether a pause
    // is possible. heroDied switches the button off, which blocks the pause until a continue or a
    // new run switches it on; an empty button handle blocks nothing.
    ClassPanelPause* panel = panelPause.get();
    px::Object* button = buttonPause.get();
    if (!panel || isRunOver_ || !heroObject() || (button && !button->activeInHierarchy()))
        return;
    panel->show({buttonPause});
}

void ClassRunnerManager::update() {
    const px::Input* input = px::Input::current();
    if (input && input->keyWentDown("back"))
        pressPause();
}

void ClassRunnerManager::onApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        pressPause();
}

void ClassRunnerManager::onApplicationPause(bool paused) {
    if (paused)
        pressPause();
}

// ---- death and continue ------------------------------------------------------------------------

void ClassRunnerManager::heroDied(px::Behaviour*) {
    // Freezes the counter at the height of the death: lateUpdate stops following the hero, so what
    // his body does afterwards cannot change the height stored later.
    if (ClassRunnerScoresController* scores = scoresController.get())
        scores->stop();
    if (px::Object* button = buttonPause.get())
        button->setActive(false);
    // A restart asked for from the pause is no death to be continued: the run ends and a new
    // one starts once the hero has broken apart.
    const ClassHeroControlManager* manager = heroController.get();
    // Tested before the delay to continueStep, so a restart leads to a new run even when this
    // run's continue is already used.
    if (manager && manager->isReplayImidently) {
        ClassDelay::delaySecondCallBack(this, manager->pauseAfterDie,
                                        [this] { PANEL_CONTINUE_DONT_ALLOW(nullptr); });
        return;
    }
    ClassDelay::delaySecondCallBack(this, kSecondsBeforeContinue,
                                    {this, &ClassRunnerManager::continueStep});
}

void ClassRunnerManager::continueStep() {
    if (isRestoreWas_) {
        px::logInfo("ClassRunnerManager", "continueStep", "run", "over after its continue");
        endRun();
        return;
    }
    px::World& w = world();
    px::Object* o =
        prefPanelContinue.empty() ? nullptr : w.cloneTemplate(prefPanelContinue.path, canvas.get());
    ClassPanelContinue* panel = o ? o->getBehaviour<ClassPanelContinue>() : nullptr;
    // A missing template, or one without ClassPanelContinue, counts as a decline, so the game is
    // not left with a dead hero and no panel to answer.
    if (!panel) {
        px::logError("ClassRunnerManager", "continueStep", "problem", "no continue panel template");
        if (o)
            w.destroy(o);
        PANEL_CONTINUE_DONT_ALLOW(nullptr);
        return;
    }
    panelContinue_ = panel;
    subscribePanel(true);
}

void ClassRunnerManager::subscribePanel(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    // A repeated call changes nothing, so each callback is added once, and closing is allowed when
    // no panel was opened, as on the restart path or in onDestroy.
    if (!bus || isOn == isPanelSubscribed_)
        return;
    isPanelSubscribed_ = isOn;
    using M = ClassRunnerManager;
    if (isOn) {
        bus->addCallback(ClassEventsName::PANEL_CONTINUE_ALLOW, this, &M::PANEL_CONTINUE_ALLOW);
        bus->addCallback(ClassEventsName::PANEL_CONTINUE_DONT_ALLOW, this,
                         &M::PANEL_CONTINUE_DONT_ALLOW);
    } else {
        bus->removeCallback(ClassEventsName::PANEL_CONTINUE_ALLOW, this, &M::PANEL_CONTINUE_ALLOW);
        bus->removeCallback(ClassEventsName::PANEL_CONTINUE_DONT_ALLOW, this,
                            &M::PANEL_CONTINUE_DONT_ALLOW);
    }
}

void ClassRunnerManager::closePanelContinue() {
    subscribePanel(false);
    if (ClassPanelContinue* panel = panelContinue_.get())
        world().destroy(panel->object());
    panelContinue_ = nullptr;
}

void ClassRunnerManager::PANEL_CONTINUE_ALLOW(px::Behaviour*) {
    closePanelContinue();
    ClassHeroControlManager* manager = heroController.get();
    if (!manager)
        return;
    // Comes before heroObject() is read below, so the counter follows the hero the manager holds
    // afterwards. continueWork keeps the counter's zero and starting height, while activate would
    // begin again from the stored height.
    manager->restore();
    isRestoreWas_ = true;
    if (ClassRunnerScoresController* scores = scoresController.get())
        scores->continueWork(heroObject());
    if (px::Object* button = buttonPause.get())
        button->setActive(true);
}

// A declined continue ends the run: its height is stored, and the replay is a new run that goes
// on from it, with a continue of its own.
void ClassRunnerManager::PANEL_CONTINUE_DONT_ALLOW(px::Behaviour*) {
    closePanelContinue();
    ClassHeroControlManager* manager = heroController.get();
    if (!manager)
        return;
    ClassRunnerScoresController* scores = scoresController.get();
    // The order matters: activate loads the height that saveShare stores, and takes the hero's
    // position after replay as its new zero. A run begun at 120 that reached 157 stores 157, and
    // the next one starts at 157; saved after activate, it would start from 120 again.
    if (scores)
        scores->saveShare();
    manager->replay();
    isRestoreWas_ = false;
    if (scores)
        scores->activate(heroObject());
    if (px::Object* button = buttonPause.get())
        button->setActive(true);
}

// The run is over: its height is stored and the score panel counts it up from where the run
// began; the panel leads back to the menu or into a new run.
void ClassRunnerManager::endRun() {
    // Nothing in this class sets isRunOver_ back: it also keeps the pause from opening over the
    // score panel, and a new run comes from playAgain loading the scene again.
    if (isRunOver_)
        return;
    isRunOver_ = true;
    ClassRunnerScoresController* scores = scoresController.get();
    int from = 0;
    int to = 0;
    if (scores) {
        // A run begun at 120 that ends at 157 gives the panel 120, then 157 - 120 = 37, and a step
        // of 1. Without a counter the first two are zero and the panel is still shown.
        from = scores->shareSaved();
        to = int(scores->currentHeight);
        scores->saveShare();
    }
    if (ClassPanelWin* panel = panelWin.get())
        panel->show(from, to - from, kScoreCountStep);
}

void ClassRunnerManager::goSelector() {
    ClassSceneNames::Load(ClassSceneNames::Selector);
}

void ClassRunnerManager::goMenu() {
    ClassSceneNames::Load(ClassSceneNames::Menu);
}

void ClassRunnerManager::playAgain() {
    ClassSceneNames::Load(ClassSceneNames::Runner);
}
