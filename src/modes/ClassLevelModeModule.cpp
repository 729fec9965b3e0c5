#include "modes/ClassLevelModeModule.h"

#include "modes/devtools/ClassAutoTester.h"
#include "platform/scene/AppConfig.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "camera/ClassCamera.h"
#include "camera/ClassControllerLevelsSkin.h"
#include "core/ClassControllerIntroMusic.h"
#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/ClassFPS.h"
#include "core/ClassFlags.h"
#include "core/ClassMusic.h"
#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassJumpersGenerator.h"
#include "generation/ClassTrackCollection.h"
#include "generation/ClassTrubaJumper.h"
#include "generation/TrackNameMarkers.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "modes/ClassAllStars.h"
#include "modes/ClassDistanceController.h"
#include "modes/ClassStarFlyToAll.h"
#include "modes/ClassStarsManager.h"
#include "modes/ClassStarsTakedController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "scenario/ClassLevelPlayer.h"
#include "scenario/ClassMoveToJumper.h"
#include "services/ClassAdMob.h"
#include "services/ClassGameServices.h"
#include "services/ClassLinksAndNavigation.h"
#include "ui/ClassButtonMusic.h"
#include "ui/ClassButtonSound.h"
#include "ui/ClassPanelContinue.h"
#include "ui/ClassPanelRewiew.h"
#include "ui/ClassPanelWinRunnerCheckpoints.h"
#include "ui/ClassSceneNames.h"

bool ClassLevelModeModule::IsLevelWinnedInSession = false;
ClassLevelModeModule* ClassLevelModeModule::LevelModeModule = nullptr;

namespace {
// The run report tells the stars of the level being played, the wallet and the highest level
// won so far.
[[maybe_unused]] const bool gReportSection = [] {
    px::Report::addSection("levelMode", [](px::ReportValue& report) {
        const ClassLevelModeModule* module = ClassLevelModeModule::LevelModeModule;
        if (!module)
            return;
        if (const ClassStarsTakedController* stars = module->starsTakedController.get()) {
            report["stars"]["level"] = stars->numLevel;
            report["stars"]["taken"] = stars->countCurTakedStars;
            report["stars"]["target"] = stars->countStarsFromShareWithK;
        }
        report["wallet"] = ClassStarsManager::GetI().allCount();
        report["maxLevelWon"] = ClassSharePrefs::MaxLevelBeWin();
        report["curLevel"] = module->curLevel;
    });
    return true;
}();
}  // namespace

PX_REGISTER(ClassLevelModeModule) {
    PX_FIELD(prefPanelContinue);
    PX_FIELD(prefPanelReviwe);
    PX_FIELD(starsTakedController);
    PX_FIELD(buttonPause);
    PX_FIELD(complexManager);
    PX_FIELD(allStars);
    PX_FIELD(flashMessage);
    PX_FIELD(heroController);
    PX_FIELD(speedEffect);
    PX_FIELD(controllerLevelsSkin);
    PX_FIELD(prefPanelWin);
    PX_FIELD(distanceController);
    PX_FIELD(canvas);
    PX_FIELD(curLevel);
    PX_FIELD(curHouse);
    PX_FIELD(pedistal);
    PX_FIELD(isPedistalExist);
    PX_FIELD(isMainMenuMode);
    PX_FIELD(isBonusLevel);
    PX_FIELD(is100Level);
    PX_FIELD(minDistForContinue);
    PX_OP(setMainMenuMode);
    PX_OP(startLevelFromMenu);
    PX_OP(onPanelWinHided);
}

// ---- start ---------------------------------------------------------------------------------

void ClassLevelModeModule::awake() {
    LevelModeModule = this;
}

void ClassLevelModeModule::start() {
    // The game plays with one finger: a second touch is never a second tap (the input takes
    // one pointer at a time).
    ClassButtonSound::Init();
    ClassButtonMusic::Init();
    ClassControllerIntroMusic::Init();
    ClassFPS::GetI();  // the developers' counter, when its switch is on
    // The rewarded advert of the continue offer starts loading with the level.
    if (ClassAdMob* adverts = ClassAdMob::GetI())
        adverts->init();
    hideHeightBar();
    subscribe(true);
    startRoutine(startAfterStep());
}

void ClassLevelModeModule::onDestroy() {
    if (LevelModeModule == this)
        LevelModeModule = nullptr;
    subscribe(false);
    subscribePanelContinue(false);
}

void ClassLevelModeModule::setMainMenuMode() {
    isMainMenuMode = true;
}

void ClassLevelModeModule::startLevelFromMenu() {
    isMainMenuMode = false;
    if (ClassHeroControlManager* manager = heroController.get())
        manager->playPlayer();
}

ClassTrackCollection* ClassLevelModeModule::trackCollection() const {
    const ClassComplexManager* column = complexManager.get();
    const ClassJumpersGenerator* generator = column ? column->jumpersGenerator.get() : nullptr;
    return generator ? generator->trackCollection.get() : nullptr;
}

ClassCreatorTrubsRnd* ClassLevelModeModule::currentTrack() const {
    const ClassComplexManager* column = complexManager.get();
    return column ? column->currentTrack.get() : nullptr;
}

ClassHeroGameAnimations* ClassLevelModeModule::hero() const {
    const ClassHeroControlManager* manager = heroController.get();
    return manager ? manager->hero.get() : nullptr;
}

void ClassLevelModeModule::chooseLevel() {
    const ClassTrackCollection* collection = trackCollection();
    // The last level the scene can play: the game's last one, or the collection's when it holds
    // fewer.
    int lastLevel = ClassFlags::CountLevels - 1;
    if (collection)
        lastLevel = std::clamp(collection->levelCount() - 1, 0, lastLevel);
    if (collection && collection->numActiveLevel >= 0) {
        curLevel = collection->numActiveLevel;
        curHouse = collection->numCurGroup;
    } else {
        // Held within the game before its house is looked up: a stored number out of range
        // (a damaged or hand-edited store) still finds a house. A level asked for on the command
        // line (a recorded run of one level) comes before the stored one.
        const int asked = px::AppConfig::current().startLevel;
        curLevel = std::clamp(asked >= 0 ? asked : ClassSharePrefs::LevelSelected(), 0, lastLevel);
        curHouse = collection ? collection->getNumGroupByLevel(curLevel) : 1;
    }
    curLevel = std::clamp(curLevel, 0, lastLevel);
    curHouse = std::clamp(curHouse, 1, ClassFlags::CountHouses);
}

px::Routine ClassLevelModeModule::startAfterStep() {
    co_await px::nextFixedStep();
    chooseLevel();
    ClassSharePrefs::HouseSelected(curHouse);
    ClassHeroControlManager* manager = heroController.get();
    const ClassTrackCollection* collection = trackCollection();
    if (!manager || !collection) {
        // A scene without levels (a show of the items): the flow only flies the stars.
        px::logInfo("ClassLevelModeModule", "startAfterStep", "levels", "none in this scene");
        co_return;
    }
    px::logInfo("ClassLevelModeModule", "startAfterStep", "curLevel", curLevel, "curHouse",
                curHouse);
    // A house's first level starts on its pedestal, when the scene has one (with material
    // curLevel / 10 once the pedestal is in the game); otherwise the hero holds the first pipe
    // like on any other level.
    if (curLevel == collection->getNumFirstLevelInGroup(curHouse) && pedistal)
        isPedistalExist = true;
    showHeightBarLevels(curLevel, curLevel + 1);
    ClassHeroGameAnimations* newHero = manager->activate(curLevel, curHouse, isPedistalExist);
    if (px::AppConfig::current().autoplay)
        ClassAutoTester::setOn(*manager, true);
    if (!isMainMenuMode)
        manager->playPlayer();
    holdFirstPipe(newHero);
    testFonRemove(curLevel);
}

// Until the pedestal is in the game every level starts on its first pipe: the hero waits there
// in his start poses with his hands closed, the first lift throws him on, and the camera follows
// him. A track without a fragment player has no climb to bring the camera to him: the level is
// then ready at once.
void ClassLevelModeModule::holdFirstPipe(ClassHeroGameAnimations* newHero) {
    if (!newHero)
        return;
    ClassHeroControlManager* manager = heroController.get();
    if (manager && !isPedistalExist)
        manager->allowStatAnimWithCloseHands();
    if (ClassTapController* tap = newHero->tapController.get()) {
        tap->setIsAllowMouseMode(true);
        tap->startCloseHands(true, object(), false);
    }
    followHero(newHero);
    const ClassCreatorTrubsRnd* track = currentTrack();
    if (!track || !track->player)
        CAMERA_COMES_TO_HERO_TO_START_MOVE(nullptr);
}

void ClassLevelModeModule::followHero(ClassHeroGameAnimations* newHero) {
    ClassCamera* camera = ClassCamera::Camera;
    if (!camera || !newHero)
        return;
    camera->target = newHero->object();
    camera->setOnTraking(-1.0f);
}

// A new hero after a death: the camera follows him from where it stands (a climb flies it to
// him first).
void ClassLevelModeModule::HERO_CREATING_AND_READYPLAY(px::Behaviour* arg) {
    followHero(dynamic_cast<ClassHeroGameAnimations*>(arg));
}

void ClassLevelModeModule::subscribe(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    using M = ClassLevelModeModule;
    const std::pair<const std::string*, void (M::*)(px::Behaviour*)> table[] = {
        {&ClassEventsName::HERO_TOUCH_RYCHAG, &M::HERO_TOUCH_RYCHAG},
        {&ClassEventsName::HOUSE_WIN, &M::winHouse},
        {&ClassEventsName::HERO_TOUCH_JUMPER, &M::HERO_TOUCH_JUMPER},
        {&ClassEventsName::HERO_DIED, &M::HERO_DIED},
        {&ClassEventsName::HERO_FIRST_JUMP, &M::HERO_FIRST_JUMP},
        {&ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE,
         &M::CAMERA_COMES_TO_HERO_TO_START_MOVE},
        {&ClassEventsName::TARAKAN_HIT, &M::bugDied},
        {&ClassEventsName::LEVEL_TRACK_CREATED, &M::LEVEL_TRACK_CREATED},
        {&ClassEventsName::TIME_SCALE_0, &M::TIME_SCALE_0},
        {&ClassEventsName::TIME_SCALE_1, &M::TIME_SCALE_1},
        {&ClassEventsName::HERO_WILL_DIED, &M::HERO_WILL_DIED},
        {&ClassEventsName::NEW_HERO_CREATED, &M::NEW_HERO_CREATED},
        {&ClassEventsName::HERO_CREATING_AND_READYPLAY, &M::HERO_CREATING_AND_READYPLAY},
    };
    for (const auto& [name, method] : table) {
        if (isOn)
            bus->addCallback(*name, this, method);
        else
            bus->removeCallback(*name, this, method);
    }
}

// ---- the level's moments -----------------------------------------------------------------------

void ClassLevelModeModule::LEVEL_TRACK_CREATED(px::Behaviour* arg) {
    auto* track = dynamic_cast<ClassCreatorTrubsRnd*>(arg);
    ClassStarsTakedController* stars = starsTakedController.get();
    if (!track || !stars)
        return;
    const ClassComplexManager* column = complexManager.get();
    const ClassJumpersGenerator* generator = column ? column->jumpersGenerator.get() : nullptr;
    stars->start(curLevel, track, generator ? generator->koeffTrackHeight : 1.0f);
}

void ClassLevelModeModule::CAMERA_COMES_TO_HERO_TO_START_MOVE(px::Behaviour*) {
    ClassSharePrefs::LevelSelected(curLevel);
    ClassSharePrefs::HouseSelected(curHouse);
    showScreenData(true);
    ClassCreatorTrubsRnd* track = currentTrack();
    if (track)
        track->setAllowSounds();
    startHeightBar(track);
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->setYCamMin(track && std::abs(track->globalAngel) < 90);
    if (ClassHeroControlManager* manager = heroController.get()) {
        manager->trackReadyToPlay();
        if (!isPedistalExist)
            manager->allowStatAnimWithCloseHands();
        manager->clearWaitMouseUpCorotines();
    }
    if (ClassControllerLevelsSkin* skins = controllerLevelsSkin.get())
        skins->createSkin(curLevel,
                          complexManager ? complexManager->nameCurrentLumper : std::string());
    if (track)
        track->setAngelForGradientLight();
    levelReady();
}

void ClassLevelModeModule::levelReady() {
    const ClassComplexManager* column = complexManager.get();
    const std::string name = column ? column->nameCurrentLumper : std::string();
    if (TrackNameMarkers::isBonus(name)) {
        isBonusLevel = true;
        if (px::Object* message = flashMessage.get())
            ClassDelay::delayFramesCallBack(this, kStepsBeforeFlashMessage,
                                            [message] { message->setActive(true); });
        ClassDelay::delayFramesCallBack(this, kStepsBeforeBonusMusic,
                                        {this, &ClassLevelModeModule::playBonusMusic});
    } else {
        if (isBonusLevel)
            playGameMusic();
        isBonusLevel = false;
    }
    const ClassCreatorTrubsRnd* track = currentTrack();
    is100Level = track && track->numLevel == kLevel100;
    if (is100Level) {
        if (ClassControllerIntroMusic* intro = ClassControllerIntroMusic::ControllerIntroMusic)
            world().destroy(intro->object());
        ClassMusic::PlayMusic("musLevel100", kLevel100MusicVolume, true);
    }
}

void ClassLevelModeModule::playGameMusic() {
    ClassMusic::PlayMusic("musGame", LevelMusicValume, true);
}

void ClassLevelModeModule::playBonusMusic() {
    ClassSharePrefs::GetPrefTrackBonus();
    if (ClassControllerIntroMusic* intro = ClassControllerIntroMusic::ControllerIntroMusic)
        world().destroy(intro->object());
    ClassMusic::PlayMusic("musBonus4", kBonusMusicVolume, true);
}

void ClassLevelModeModule::HERO_FIRST_JUMP(px::Behaviour*) {
    if (ClassHeroControlManager* manager = heroController.get())
        manager->stopStatAnimWithCloseHands();
    if (!isBonusLevel && !is100Level)
        playGameMusic();
}

void ClassLevelModeModule::TIME_SCALE_0(px::Behaviour*) {
    if (ClassCreatorTrubsRnd* track = currentTrack())
        track->setLockSounds();
}

void ClassLevelModeModule::TIME_SCALE_1(px::Behaviour*) {
    if (ClassCreatorTrubsRnd* track = currentTrack())
        track->setAllowSounds();
}

void ClassLevelModeModule::HERO_TOUCH_RYCHAG(px::Behaviour*) {
    showScreenData(false);
}

void ClassLevelModeModule::showScreenData(bool isShown) {
    showPauseButton(isShown);
    if (ClassStarsTakedController* stars = starsTakedController.get())
        stars->object()->setActive(isShown);
}

void ClassLevelModeModule::showPauseButton(bool isShown) {
    if (px::Object* button = buttonPause.get())
        button->setActive(isShown);
}

// ---- stars -------------------------------------------------------------------------------------

void ClassLevelModeModule::bugDied(px::Behaviour* e) {
    auto* star = dynamic_cast<ClassStarFlyToAll*>(e);
    if (star)
        startRoutine(flyStars(star));
}

// A star with its number shown is worth three: two copies fly first, 8 fixed steps apart, then
// the star itself.
px::Routine ClassLevelModeModule::flyStars(px::Handle<ClassStarFlyToAll> star) {
    if (star && star->isMany) {
        for (int copy = 0; copy < 2; ++copy) {
            if (!star)
                co_return;
            px::Object* source = star->object();
            px::Object* clone = world().clone(source, source->parent());
            if (clone) {
                clone->setPosition(source->position());
                clone->setRotation(source->rotation());
                if (auto* flying = clone->getBehaviour<ClassStarFlyToAll>())
                    flying->startFly(allStars.get());
            }
            for (int i = 0; i < kStepsBetweenManyStars; ++i)
                co_await px::nextFixedStep();
        }
    }
    if (ClassStarFlyToAll* s = star.get())
        s->startFly(allStars.get());
}

// ---- death -------------------------------------------------------------------------------------

void ClassLevelModeModule::HERO_WILL_DIED(px::Behaviour*) {
    showPauseButton(false);
}

void ClassLevelModeModule::HERO_DIED(px::Behaviour*) {
    pauseHeightBar();
    const ClassHeroControlManager* manager = heroController.get();
    const float wait = manager ? manager->pauseAfterDie : 0.0f;
    ClassDelay::delaySecondCallBack(this, wait, {this, &ClassLevelModeModule::decideContinue});
}

void ClassLevelModeModule::decideContinue() {
    ClassHeroControlManager* manager = heroController.get();
    if (!manager)
        return;
    const float d = glm::distance(manager->startLevelPosition, manager->safeLevelPosition);
    const ClassCreatorTrubsRnd* track = currentTrack();
    const float height = track ? track->needHeight : 0.0f;
    const float percent = height > 0.0f ? d / height * 100.0f : 0.0f;
    if (!(d > minDistForContinue) || manager->isReplayImidently) {
        manager->replay();
        return;
    }
    if (!openPanelContinue(percent))
        PANEL_CONTINUE_DONT_ALLOW(nullptr);
}

// The continue panel (pay stars or watch an advert) is cloned under the canvas with the share of
// the level climbed; without its template no offer can be made, and the offer counts as declined.
bool ClassLevelModeModule::openPanelContinue(float percent) {
    px::World& world = px::World::get();
    px::Object* o = prefPanelContinue.empty()
                        ? nullptr
                        : world.cloneTemplate(prefPanelContinue.path, canvas.get());
    ClassPanelContinue* panel = o ? o->getBehaviour<ClassPanelContinue>() : nullptr;
    if (!panel) {
        px::logError("ClassLevelModeModule", "openPanelContinue", "distPersent", percent, "problem",
                     "no continue panel template");
        if (o)
            world.destroy(o);
        return false;
    }
    panel->setDist(percent);
    showPauseButton(false);
    subscribePanelContinue(true);
    return true;
}

void ClassLevelModeModule::subscribePanelContinue(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus || isOn == isPanelContinueSubscribed_)
        return;
    isPanelContinueSubscribed_ = isOn;
    using M = ClassLevelModeModule;
    const std::pair<const std::string*, void (M::*)(px::Behaviour*)> table[] = {
        {&ClassEventsName::PANEL_CONTINUE_ALLOW, &M::PANEL_CONTINUE_ALLOW},
        {&ClassEventsName::PANEL_CONTINUE_DONT_ALLOW, &M::PANEL_CONTINUE_DONT_ALLOW},
        {&ClassEventsName::PANEL_CONTINUE_HIDED, &M::PANEL_CONTINUE_HIDED},
    };
    for (const auto& [name, method] : table) {
        if (isOn)
            bus->addCallback(*name, this, method);
        else
            bus->removeCallback(*name, this, method);
    }
}

void ClassLevelModeModule::PANEL_CONTINUE_ALLOW(px::Behaviour*) {
    if (ClassHeroControlManager* manager = heroController.get())
        manager->restore();
}

void ClassLevelModeModule::PANEL_CONTINUE_DONT_ALLOW(px::Behaviour*) {
    if (ClassHeroControlManager* manager = heroController.get())
        manager->replay();
}

void ClassLevelModeModule::PANEL_CONTINUE_HIDED(px::Behaviour*) {
    subscribePanelContinue(false);
    ClassDelay::delayFramesCallBack(this, kStepsBeforePauseButtonAfterPanel,
                                    [this] { showPauseButton(true); });
}

void ClassLevelModeModule::NEW_HERO_CREATED(px::Behaviour*) {
    ClassDelay::delayFramesCallBack(this, kStepsBeforePauseButtonOnNewHero,
                                    [this] { showPauseButton(true); });
}

// ---- wins --------------------------------------------------------------------------------------

void ClassLevelModeModule::HERO_TOUCH_JUMPER(px::Behaviour* arg) {
    if (!IsLevelWinnedInSession) {
        ClassSharePrefs::CountGamePlayed(ClassSharePrefs::CountGamePlayed() + 1);
        IsLevelWinnedInSession = true;
    }
    ClassHeroControlManager* manager = heroController.get();
    if (manager) {
        manager->allowStatAnimWithCloseHands();
        manager->clearWaitMouseUpCorotines();
    }
    // The pedestal goes here once it is in the game.
    isPedistalExist = false;
    storeWin();
    showPauseButton(false);
    if (manager)
        manager->saveStartLevelPosition();
    if (arg)
        holdJumperFragment(arg);
    if (ClassSharePrefs::CountGamePlayed() == kGamesPlayedForReview &&
        ClassSharePrefs::ReviweShown() == 0) {
        // The review request shows first (once an installation), then the win panel.
        ClassDelay::delaySecondCallBack(this, kSecondsBeforeReview,
                                        {this, &ClassLevelModeModule::showPanelReview});
    } else {
        ClassDelay::delaySecondCallBack(this, kSecondsBeforeWinPanel,
                                        {this, &ClassLevelModeModule::showPanelWin});
    }
    reportWin(curLevel);
}

void ClassLevelModeModule::storeWin() {
    ClassSharePrefs::MaxLevelBeWin(curLevel);
    ClassSharePrefs::LevelSelected(curLevel + 1);
}

// The climb that reached the jumper waits on it, the hero's hands closed on it, while the win
// panel shows; the track below stops showing its pipes and they go.
void ClassLevelModeModule::holdJumperFragment(px::Behaviour* fragment) {
    if (ClassCreatorTrubsRnd* track = currentTrack()) {
        track->isLookOnTrubs = false;
        track->removeTrubs();
    }
    auto* jumperClimb = dynamic_cast<ClassMoveToJumper*>(fragment);
    fragmentJumper = jumperClimb;
    if (jumperClimb) {
        jumperClimb->isPauseOnTouchJumper = true;
        jumperClimb->heroStopOnUp();
    }
    if (ClassHeroGameAnimations* h = hero())
        if (ClassTapController* tap = h->tapController.get(); tap && !tap->isHandsClose)
            tap->startCloseHands(true, object(), false);
}

// Levels are numbered from 0 in the game and from 1 for the player: winning level n means n + 1
// levels beaten, the number the leaderboard counts and the achievements name (the tenth level, a
// house's lever, beats level 10).
void ClassLevelModeModule::reportWin(int level) {
    ClassGameServices& services = ClassGameServices::GetI();
    if (!services.isAuthenticated())
        return;
    const int beaten = level + 1;
    const std::string& achievement = ClassGameServices::achievementForLevel(beaten);
    if (!achievement.empty())
        services.reportProgress(achievement, 100.0, [](bool ok) {
            px::logInfo("ClassLevelModeModule", "reportWin", "result",
                        ok ? "Reported achievement suxes!!" : "Failed to report achievement");
        });
    services.reportScore(ClassGameServices::leaderboard_levels_beaten, beaten, [](bool ok) {
        px::logInfo("ClassLevelModeModule", "reportWin", "result",
                    ok ? "Reported Leaderboard suxes!!" : "Failed to report Leaderboard");
    });
}

// The request to rate the game, cloned under the canvas; once it has slid away it goes and the
// win panel follows. Without its template the win panel comes as it would after it.
void ClassLevelModeModule::showPanelReview() {
    px::World& w = world();
    px::Object* o =
        prefPanelReviwe.empty() ? nullptr : w.cloneTemplate(prefPanelReviwe.path, canvas.get());
    ClassPanelRewiew* panel = o ? o->getBehaviour<ClassPanelRewiew>() : nullptr;
    if (!panel) {
        if (o)
            w.destroy(o);
        onPanelReviewHided();
        return;
    }
    panelReview_ = panel;
    panel->show({this, &ClassLevelModeModule::onPanelReviewHided});
}

void ClassLevelModeModule::onPanelReviewHided() {
    if (ClassPanelRewiew* panel = panelReview_.get())
        world().destroy(panel->object());
    panelReview_ = nullptr;
    ClassDelay::delaySecondCallBack(this, kSecondsAfterReview,
                                    {this, &ClassLevelModeModule::showPanelWin});
}

// The win panel is cloned under the canvas with the next level's number and the hero; the
// player's press of next hides it, and once it has gone the next level comes. Without its
// template the press comes at once.
void ClassLevelModeModule::showPanelWin() {
    showScreenData(false);
    if (ClassHeroControlManager* manager = heroController.get())
        manager->clearWaitMouseUpCorotines();
    px::World& w = world();
    px::Object* o =
        prefPanelWin.empty() ? nullptr : w.cloneTemplate(prefPanelWin.path, canvas.get());
    ClassPanelWinRunnerCheckpoints* panel =
        o ? o->getBehaviour<ClassPanelWinRunnerCheckpoints>() : nullptr;
    if (!panel) {
        if (o)
            w.destroy(o);
        pressNextOnPanelWin();
        return;
    }
    panelWin_ = panel;
    panel->show({this, &ClassLevelModeModule::pressNextOnPanelWin}, curLevel + 1, hero());
}

bool ClassLevelModeModule::isPanelWinShown() const {
    const ClassPanelWinRunnerCheckpoints* panel = panelWin_.get();
    return panel && !panel->isHiding() && panel->object()->activeInHierarchy();
}

void ClassLevelModeModule::pressNextLevelOnPanelWin() {
    if (isPanelWinShown())
        panelWin_->pressNextLevel();
}

void ClassLevelModeModule::pressNextOnPanelWin() {
    if (px::Object* effect = speedEffect.get()) {
        effect->sendMessage("stop");
        effect->setActive(false);
    }
    testFonRemove(curLevel + 1);
    const px::Callback afterHide = isHouseWin_
                                       ? px::Callback{this, &ClassLevelModeModule::goToSelector}
                                       : px::Callback{this, &ClassLevelModeModule::onPanelWinHided};
    if (ClassPanelWinRunnerCheckpoints* panel = panelWin_.get()) {
        panel->hide(afterHide);
        return;
    }
    afterHide();
}

void ClassLevelModeModule::onPanelWinHided() {
    if (curLevel == kLevelOfGameEnd) {
        goToSelector();
        return;
    }
    if (!bringNextTrack())
        startNextLevel();
}

// The end tower of the jumper that was reached comes to its start, then the next level begins.
bool ClassLevelModeModule::bringNextTrack() {
    const ClassMoveToJumper* jumperClimb = fragmentJumper.get();
    const ClassTrubaJumper* endJumper = jumperClimb ? jumperClimb->jumperOnEndTrack.get() : nullptr;
    ClassCreatorTrubsRnd* nextTrack = endJumper ? endJumper->track.get() : nullptr;
    if (!nextTrack)
        return false;
    nextTrack->object()->setActive(true);
    nextTrack->goOnStartPosInJumper({this, &ClassLevelModeModule::startNextLevel});
    return true;
}

void ClassLevelModeModule::startNextLevel() {
    ++curLevel;
    rotateJumperFragmentOn();
    showHeightBarLevels(curLevel, curLevel + 1);
    px::logInfo("ClassLevelModeModule", "startNextLevel", "curLevel", curLevel);
}

void ClassLevelModeModule::rotateJumperFragmentOn() {
    ClassMoveToJumper* jumperClimb = fragmentJumper.get();
    if (!jumperClimb)
        return;
    if (ClassTrubaJumper* endJumper = jumperClimb->jumperOnEndTrack.get())
        endJumper->showTextLevel();
    jumperClimb->isPauseOnTouchJumper = false;
    jumperClimb->rotateOrEnd(false, false);
}

void ClassLevelModeModule::winHouse(px::Behaviour*) {
    if (ClassHeroControlManager* manager = heroController.get())
        manager->clearWaitMouseUpCorotines();
    ClassSharePrefs::SetStatusHouse(curHouse, ClassSharePrefs::HOUSE_WIN_FULL);
    ClassSharePrefs::HouseSelected(curHouse);
    ClassSharePrefs::SetStatusHouse(curHouse + 1, ClassSharePrefs::HOUSE_READY);
    storeWin();
    // The lever's level is a won level too: it is reported like every other.
    reportWin(curLevel);
    showScreenData(false);
    isHouseWin_ = true;
    showPanelWin();
    ClassDelay::delayFramesCallBack(this, kStepsBeforeHouseWinSound,
                                    {this, &ClassLevelModeModule::houseWinSound});
}

void ClassLevelModeModule::houseWinSound() {
    ClassSound::InitAndPlay("endingepic", 1.0f, true, false, 0);
    ClassMusic::StopMusic(false);
    if (px::Object* effect = speedEffect.get()) {
        effect->setActive(true);
        effect->sendMessage("play");
    }
    if (ClassHeroGameAnimations* h = hero())
        h->playAnimate("robotWinDance");
}

void ClassLevelModeModule::goToSelector() {
    px::logInfo("ClassLevelModeModule", "goToSelector", "curLevel", curLevel);
    ClassLinksAndNavigation::Selector(true);
}

// The height bar waits, hidden, until the level is ready, then follows the hero up the current
// track; a death pauses it and the next hero takes it on.
void ClassLevelModeModule::hideHeightBar() {
    if (ClassDistanceController* bar = distanceController.get())
        bar->object()->setActive(false);
}

void ClassLevelModeModule::startHeightBar(ClassCreatorTrubsRnd* track) {
    ClassDistanceController* bar = distanceController.get();
    const ClassHeroGameAnimations* h = hero();
    if (!bar || !track || !h)
        return;
    bar->activate(track->needHeight, h->object(), track->object());
}

void ClassLevelModeModule::pauseHeightBar() {
    if (ClassDistanceController* bar = distanceController.get())
        bar->pause();
}

void ClassLevelModeModule::showHeightBarLevels(int from, int to) {
    if (ClassDistanceController* bar = distanceController.get())
        bar->showTextStartAndEnd(from, to);
}

void ClassLevelModeModule::testFonRemove(int) {
    // On a device rated MEDIUM, every tenth level removes the background cubes, once both are
    // in the game.
}
