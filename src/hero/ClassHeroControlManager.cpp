/*
 * Runs the hero's life on a level: puts him on the current track, hands him to that track's level
 * player, announces his death and builds the next hero. activate prepares a level and playPlayer
 * starts its track; after a death, restore goes on from the safe place and replay from the start
 * place. Both replace the hero at once and let the player take him over one fixed step later. The
 * hero handle, the current player and the two saved world positions tie these steps together.
 * Other classes reach this manager through the static pointer and through events on the
 * notification bus.
 */
#include "hero/ClassHeroControlManager.h"

#include "camera/ClassCamera.h"
#include "camera/ClassCameraRacursController.h"
#include "camera/ClassCubFonController.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorFishkasRnd.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassTrubaJumper.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassRedFailScreen.h"
#include "hero/ClassRocketController.h"
#include "hero/ClassTapController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "scenario/ClassLevelPlayer.h"
#include "track/ClassActionHitBeton.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassFire.h"
#include "track/ClassShell.h"

ClassHeroControlManager* ClassHeroControlManager::HeroControlManager = nullptr;

PX_REGISTER(ClassHeroControlManager) {
    PX_FIELD(autoTester);
    PX_FIELD(hero);
    PX_FIELD(complexManager);
    PX_FIELD(prefHero);
    PX_FIELD(redScreen);
    PX_FIELD(startLevelPosition);
    PX_FIELD(safeLevelPosition);
    PX_FIELD(pauseAfterDie);
    PX_FIELD(addToStartY);
    PX_FIELD(standartPauseAfterDie);
    PX_FIELD(isModeMoveToDown);
    PX_FIELD(startPlaceOnTrack);
    PX_FIELD(startRotationOnTrack);
    PX_OP(winRychagTouched);
    PX_OP(playPlayer);
    PX_OP(restore);
    PX_OP(replay);
    PX_OP(replayFromPause);
}

void ClassHeroControlManager::awake() {
    HeroControlManager = this;
}

void ClassHeroControlManager::start() {
    subscribe(true);
}

void ClassHeroControlManager::onDestroy() {
    // Another manager may have taken the pointer in its own awake; the test keeps this one from
    // clearing it.
    if (HeroControlManager == this)
        HeroControlManager = nullptr;
    subscribe(false);
}

void ClassHeroControlManager::subscribe(bool on) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus)
        return;
    using Self = ClassHeroControlManager;
    // One table serves both adding and removing, so each event is removed with the same handler it
    // was added with. A new event needs just a row here.
    const std::pair<const std::string*, void (Self::*)(px::Behaviour*)> handlers[] = {
        {&ClassEventsName::LEVEL_COMPLETED_HALF, &Self::LEVEL_COMPLETED_HALF},
        {&ClassEventsName::FRAGMENT_LEVEL_COMPLETE, &Self::FRAGMENT_LEVEL_COMPLETE},
        {&ClassEventsName::PLAYER_OVERPLAY, &Self::PLAYER_OVERPLAY},
        {&ClassEventsName::TRENNING_CONTROLLER_WIN, &Self::TRENNING_CONTROLLER_WIN},
    };
    for (const auto& [event, handler] : handlers) {
        if (on)
            bus->addCallback(*event, this, handler);
        else
            bus->removeCallback(*event, this, handler);
    }
}

void ClassHeroControlManager::post(const std::string& event, px::Behaviour* arg) {
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(event, arg);
}

void ClassHeroControlManager::lockTaps(bool locked) const {
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassTapController* tap = h->tapController.get())
            tap->setIsAllowMouseMode(!locked);
}

// The order matters: the first track must exist before the hero is placed, since the placing and
// the rocket offer both read currentTrack. Without a hero it returns null with the first track
// already activated, but with no camera placing and no second track.
ClassHeroGameAnimations* ClassHeroControlManager::activate(int numLevel, int numGroup,
                                                           bool isAllowStaticAnimation) {
    pauseAfterDie = standartPauseAfterDie;
    ClassComplexManager* column = complexManager.get();
    if (column)
        column->activateFirstTrack(numLevel, numGroup);
    ClassHeroGameAnimations* h = hero.get();
    if (!h) {
        px::logWarning("ClassHeroControlManager", "activate", "numLevel", numLevel, "problem",
                       "no hero in the scene");
        return nullptr;
    }
    h->object()->setActive(true);
    h->heroManager = this;
    // Taps are locked before he is moved, so input cannot act on a hero who is still being set up.
    lockTaps(true);
    placeOnCurrentTrack(*h, false);
    offerRockets(*h);
    h->activateStartSettings();
    ClassTrubaJumper* first = column ? column->firstJumper.get() : nullptr;
    // The frozen axes come from the first jumper; without one he keeps what activateStartSettings
    // left.
    if (first)
        h->setBodyFreezeSettings(first->settings.fixedAxis_1, first->settings.fixedAxis_2);
    h->isAllowStaticAnimation = isAllowStaticAnimation;
    placeCameraForLevelStart(*h);
    if (first) {
        first->createPerila();
        first->showTextLevel();
    }
    if (column)
        column->createSecondTrack();
    return h;
}

// On the current track's first pipe: at the start place (a new level), or where he is now in
// the world (a new hero at a saved place).
void ClassHeroControlManager::placeOnCurrentTrack(ClassHeroGameAnimations& h,
                                                  bool keepWorldPosition) const {
    const ClassComplexManager* column = complexManager.get();
    ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    px::Object* o = h.object();
    if (!track)
        return;
    o->setParent(track->object(), keepWorldPosition);
    // The start rotation is applied in both cases; keepWorldPosition spares just the position.
    o->setLocalEulerAngles(startRotationOnTrack);
    // With a start place at y 2 and addToStartY 1, his local y on the track becomes 3.
    if (!keepWorldPosition)
        o->setLocalPosition(startPlaceOnTrack + glm::vec3(0.0f, addToStartY, 0.0f));
}

// The camera takes the angle point of the first jumper's turn on the right side, the jumper
// keeps the running angle, and the camera follows from there.
void ClassHeroControlManager::placeCameraForLevelStart(ClassHeroGameAnimations& h) {
    handCameraPoints(h);
    ClassCameraRacursController* racurs = ClassCameraRacursController::Instance;
    const ClassComplexManager* column = complexManager.get();
    ClassTrubaJumper* first = column ? column->firstJumper.get() : nullptr;
    // The camera points are already handed over at this stage; without a controller or a first
    // jumper the camera and the cubes stay as they are.
    if (!racurs || !first)
        return;
    px::Object* point =
        racurs->getCameraRacurs(first->endRotation.x, ClassCameraRacursController::SIDE_RIGHT);
    // The jumper gets the angle even when no point or no camera is found below.
    first->globalRotatingResult = float(racurs->currentAngel);
    ClassCamera* camera = ClassCamera::Camera;
    if (point && camera) {
        camera->object()->setPosition(point->position());
        camera->object()->setRotation(point->rotation());
        camera->fixCurrentTraking();
    }
    if (ClassCubFonController* cubes = ClassCubFonController::GetI())
        cubes->startSinhronizedRotYWithCam(first->globalAngel, first->settings.speedCamRarurs);
}

void ClassHeroControlManager::handCameraPoints(ClassHeroGameAnimations& h) {
    if (ClassCameraRacursController* racurs = ClassCameraRacursController::Instance)
        racurs->activate(h.arrCamsRacurs);
}

// Called for the first track and again from PLAYER_OVERPLAY for each next one, after currentTrack
// has been set.
void ClassHeroControlManager::playPlayer() {
    const ClassComplexManager* column = complexManager.get();
    ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    // Without a track or a player the handle is emptied, so a later restore or replay cannot drive
    // the player of an earlier track.
    currentPlayer = track ? track->player : px::Handle<ClassLevelPlayer>{};
    if (ClassLevelPlayer* player = currentPlayer.get()) {
        player->activate();
        player->play(hero.get());
    }
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassActionHitRed* red = h->actionHitRed.get())
            red->setNormalMat();
    // Every new track decides afresh whether the hero carries the bazooka.
    trackReadyToPlay();
    // Both places start out equal, at the hero's position when the track begins. Later saves of
    // the safe place leave the start place alone, which is what sets restore apart from replay.
    saveSafePosition();
    saveStartLevelPosition();
    // Posted last, when the player is running and both positions are saved.
    post(ClassEventsName::HERO_CREATING_AND_READYPLAY, hero.get());
}

void ClassHeroControlManager::trackReadyToPlay() {
    if (ClassHeroGameAnimations* h = hero.get())
        offerRockets(*h);
}

// The bazooka comes with a track that has ceilings to break, and only then.
void ClassHeroControlManager::offerRockets(ClassHeroGameAnimations& h) {
    const ClassComplexManager* column = complexManager.get();
    const ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    // The answer is passed on both ways: a track without ceilings, or no track at all, turns the
    // rockets off again.
    if (ClassRocketController* rockets = h.rocketController.get())
        rockets->setAcitivate(track && track->getIsGribsExists());
}

void ClassHeroControlManager::heroRed() {
    if (auto* screen = dynamic_cast<ClassRedFailScreen*>(redScreen.get()))
        screen->startRed();
}

// First stage of a death, called by the death controller. The body is freed from its frozen axes
// before the event goes out, so he can fall in any direction.
void ClassHeroControlManager::heroWillDied() {
    lockTaps(true);
    if (ClassHeroGameAnimations* h = hero.get())
        if (px::Rigidbody* body = h->body.get())
            body->setConstraints(px::Freeze::None);
    post(ClassEventsName::HERO_WILL_DIED, this);
}

// Final stage of a death; neither argument is used. The fires stopped here start again in restore
// or replay.
void ClassHeroControlManager::heroDied(float, int) {
    ClassFire::SetStopAction();
    const ClassComplexManager* column = complexManager.get();
    if (ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr)
        track->continueMoveBeton();
    post(ClassEventsName::HERO_DIED, this);
}

void ClassHeroControlManager::createNewHero(bool isPosSafePos) {
    // Ends the shorter pause that replayFromPause may have set, so it holds for one death.
    pauseAfterDie = standartPauseAfterDie;
    // The dead hero's remains would still take taps: only one hero lives at a time.
    if (ClassHeroGameAnimations* old = hero.get())
        world().destroy(old->object());
    px::Object* o = world().cloneTemplate(prefHero.path, nullptr);
    ClassHeroGameAnimations* h = o ? o->getBehaviour<ClassHeroGameAnimations>() : nullptr;
    if (!h) {
        px::logError("ClassHeroControlManager", "createNewHero", "prefHero", prefHero.path,
                     "problem", "not a hero template");
        if (o)
            world().destroy(o);
        // A failed build leaves no hero, since the old one has already been destroyed; code that
        // runs later must expect an empty handle.
        hero = nullptr;
        return;
    }
    // The saved places are world positions, so he is positioned before he joins the track, and
    // joining keeps him there.
    o->setPosition(isPosSafePos ? safeLevelPosition : startLevelPosition);
    placeOnCurrentTrack(*h, true);
    h->heroManager = this;
    // The handle is switched before the events below, so anyone who asks this manager for the hero
    // gets the new one.
    hero = h;
    // The new hero holds still where he is put until the level player's continue or replay,
    // one fixed step later, hands him on: he must not drop from the safe place meanwhile.
    h->activateStartSettings();
    offerRockets(*h);
    handCameraPoints(*h);
    ClassCreatorFishkasRnd::SetActiveTypeFishInDeactiveTrubs<ClassShell>();
    post(ClassEventsName::NEW_HERO_CREATED, this);
}

// Goes on from the last safe place, with the level player continuing rather than starting over.
void ClassHeroControlManager::restore() {
    createNewHero(true);
    startRoutine(continueAfterStep());
}

px::Routine ClassHeroControlManager::continueAfterStep() {
    co_await px::nextFixedStep();
    // The player is read after the wait, because it may have gone away in that step.
    if (ClassLevelPlayer* player = currentPlayer.get())
        player->continuePlay(safeLevelPosition);
    ClassFire::SetStartActionWithFirstPause();
    post(ClassEventsName::HERO_CREATING_AND_READYPLAY, hero.get());
}

// Starts the track again from the start place. The fires are restarted before the hero is built,
// while restore does that after its one-step wait.
void ClassHeroControlManager::replay() {
    isReplayImidently = false;
    ClassFire::SetStartActionWithFirstPause();
    createNewHero(false);
    startRoutine(replayAfterStep());
}

px::Routine ClassHeroControlManager::replayAfterStep() {
    co_await px::nextFixedStep();
    if (ClassLevelPlayer* player = currentPlayer.get())
        player->replay();
    // The safe place is moved back to the new hero's position. Otherwise a later restore would put
    // him at a place saved further along in the earlier attempt.
    saveSafePosition();
    post(ClassEventsName::REPLAY_LEVEL, this);
    post(ClassEventsName::HERO_CREATING_AND_READYPLAY, hero.get());
}

// A replay asked for from the pause: the hero dies where he is (he breaks apart at his hands'
// reach), and the death ends in an immediate replay.
void ClassHeroControlManager::replayFromPause() {
    // The pause and the flag are set before the hero is looked at, so they also apply to a death
    // already under way.
    pauseAfterDie = kPauseAfterDieFromPause;
    isReplayImidently = true;
    ClassHeroGameAnimations* h = hero.get();
    if (!h)
        return;
    ClassDiedController* death = h->diedController.get();
    if (death && death->isWillDie)
        return;  // already dying: that death ends in the replay
    if (death) {
        // The decision comes before the break, as in any death: HERO_WILL_DIED goes out now, and
        // HERO_DIED one fixed step later from finishBreak.
        death->willFailOf("replay");
        death->breakAllHeroAtReach(0.0f);
        return;
    }
    // A hero without his death controller is taken away whole; the death is final at once.
    world().destroy(h->object());
    // Emptied before the two notices, so their handlers find no hero. Both go out within this
    // call, with no step between them.
    hero = nullptr;
    post(ClassEventsName::HERO_WILL_DIED, this);
    heroDied(0.0f, 0);
}

void ClassHeroControlManager::saveSafePosition() {
    if (ClassHeroGameAnimations* h = hero.get())
        safeLevelPosition = h->object()->position();
}

void ClassHeroControlManager::saveStartLevelPosition() {
    if (ClassHeroGameAnimations* h = hero.get())
        startLevelPosition = h->object()->position();
}

// Starts the chain of idle poses: a first wait, a pose, a random wait, the next pose. It runs
// until stopStatAnimWithCloseHands or until the hero is gone.
void ClassHeroControlManager::allowStatAnimWithCloseHands() {
    isAllowAnim = true;
    startRoutine(waitFirstStartPose());
}

px::Routine ClassHeroControlManager::waitFirstStartPose() {
    for (int i = 0; i < kStepsBeforeFirstPose; ++i)
        co_await px::nextFixedStep();
    playNextStartPose();
}

void ClassHeroControlManager::playNextStartPose() {
    ClassHeroGameAnimations* h = hero.get();
    // isAnimating keeps a single chain alive: if poses were allowed twice, the second first-wait
    // ends here while a pose is running.
    if (!h || !isAllowAnim || isAnimating)
        return;
    if (ClassTapController* tap = h->tapController.get())
        tap->setHeroOnStartLevel();
    const int pose = controllRandomStaticAnim.getRndNum();
    // A number outside the pose list plays nothing, but the wait below still starts, so the chain
    // goes on to another draw.
    if (pose >= 0 && pose < int(kStartPoses.size()))
        h->playAnimate(std::string(kStartPoses[size_t(pose)]));
    isAnimating = true;
    startRoutine(waitNextStartPose(px::Random::gameplay().range(kMinStepsOfPose, kMaxStepsOfPose)));
}

px::Routine ClassHeroControlManager::waitNextStartPose(int steps) {
    for (int i = 0; i < steps; ++i)
        co_await px::nextFixedStep();
    // Poses may have been forbidden or the hero lost during the wait, so both are checked again
    // before the next pose.
    if (!isAllowAnim || !hero.get())
        co_return;
    // Cleared first, because playNextStartPose returns at once while it is true.
    isAnimating = false;
    playNextStartPose();
}

void ClassHeroControlManager::stopStatAnimWithCloseHands() {
    // This ends all of the manager's routines, not just the pose waits. A call in the step after
    // restore or replay would also cut off their handover to the level player.
    stopAllRoutines();
    isAllowAnim = false;
    // The stopped wait can no longer clear this flag, and a flag left true would block the next
    // chain.
    isAnimating = false;
}

// Ends play on a win: taps are locked, the hands close, the body is held, the player stops and the
// track's pipes are removed.
void ClassHeroControlManager::winRychagTouched() {
    ClassHeroGameAnimations* h = hero.get();
    if (!h)
        return;
    if (ClassTapController* tap = h->tapController.get()) {
        tap->setIsAllowMouseMode(false);
        // Hands that are already closed are left alone, so the closing does not start a second
        // time.
        if (!tap->isHandsClose)
            tap->startCloseHands(false, object(), true);
    }
    // A kinematic body no longer falls, so he stays in place while the pipes are taken away below.
    h->setBodyKinematic(true);
    if (ClassLevelPlayer* player = currentPlayer.get())
        player->stop();
    const ClassComplexManager* column = complexManager.get();
    if (ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr) {
        track->stopLookOnTrubs();
        track->removeTrubs();
    }
}

// Drops what the concrete hit action still has waiting, first the wait for the finger to lift and
// then its other routines and delayed calls, so no jump comes from an earlier touch.
void ClassHeroControlManager::clearWaitMouseUpCorotines() {
    ClassHeroGameAnimations* h = hero.get();
    if (!h)
        return;
    if (ClassActionHitBeton* beton = h->actionHitBeton.get()) {
        beton->stopWaitMouseUpForJump();
        beton->clearAllCorotinesInvokes();
    }
}

// Reacts once: the first event removes its own subscription, and subscribe(true) runs just in
// start, so it is not added again for later levels.
void ClassHeroControlManager::LEVEL_COMPLETED_HALF(px::Behaviour*) {
    // The hero's colours are reset here once the red pipe's action is on him.
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->removeCallback(ClassEventsName::LEVEL_COMPLETED_HALF, this,
                            &ClassHeroControlManager::LEVEL_COMPLETED_HALF);
}

void ClassHeroControlManager::FRAGMENT_LEVEL_COMPLETE(px::Behaviour*) {}

// The next track must be set first, because playPlayer takes its player from currentTrack. When no
// track is left nothing is played, but the cubes are still cleared.
void ClassHeroControlManager::PLAYER_OVERPLAY(px::Behaviour*) {
    ClassComplexManager* column = complexManager.get();
    if (!column)
        return;
    column->setNextTrack();
    if (column->currentTrack.get())
        playPlayer();
    if (ClassCubFonController* cubes = ClassCubFonController::GetI())
        cubes->removeAllHidedDownest();
}

void ClassHeroControlManager::TRENNING_CONTROLLER_WIN(px::Behaviour*) {}
