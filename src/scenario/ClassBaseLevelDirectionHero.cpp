/*
 * Starts a climb and starts it again after a death. replay and continuePlay take the new hero and
 * send the camera to him; its nearness notice, or the lack of a camera, leads to startGame. That
 * opens the taps, starts the fall watch, announces the climb and waits for the first tap up, which
 * is passed on as HERO_FIRST_JUMP. The bus callbacks are taken off once used, or in onDestroy.
 */
#include "scenario/ClassBaseLevelDirectionHero.h"

#include "core/ClassEventsName.h"
#include "core/ClassSensorTouch.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorFishkasRnd.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassPositionController.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassBaseLevelDirectionHero) {
    PX_FIELD(isLevelCompleteInOver);
    PX_FIELD(isNeedOnOver_Notif_HALF_LEVEL);
    PX_FIELD(isAllowHeroMouseOnStartGame);
    PX_FIELD(durationCamMove);
    PX_OP(startGame);
    PX_OP(changeCoursMove);
    PX_OP(heroStopOnDown);
    PX_OP(heroStopOnUp);
}

// The climb is not begun here: startGame has to be called separately, once the hero may be played.
void ClassBaseLevelDirectionHero::activate(ClassHeroGameAnimations* newHero) {
    Super::activate(newHero);
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->saveSafePosition();
    startItemsDirectionPass();
}

// Nothing else starts the item placer's direction pass, so every climb starts it: the items
// marked for one direction show or hide for this climb one fixed step later, and from then on
// the placer follows every climb that starts. The climb's own direction stands for the place
// (down as in a hole, up as in a house), so the first pass agrees with the climb.
void ClassBaseLevelDirectionHero::startItemsDirectionPass() {
    ClassCreatorTrubsRnd* track = currentTrack();
    ClassCreatorFishkasRnd* placer = track ? track->creatorFishkasRnd.get() : nullptr;
    if (placer)
        placer->startSettingsForFishkas(isModeDown() ? ClassSharePrefs::PLACE_HOLE
                                                     : ClassSharePrefs::PLACE_HOUSE);
}

void ClassBaseLevelDirectionHero::replay(ClassHeroGameAnimations* newHero) {
    // The hero has to be taken first, because cameraApproach tests him and flies to him.
    takeHero(newHero);
    cameraApproach();
}

void ClassBaseLevelDirectionHero::continuePlay(ClassHeroGameAnimations* newHero, glm::vec3) {
    takeHero(newHero);
    cameraApproach();
}

// With no camera, or no hero to fly to, no nearness notice would ever come: the climb goes on
// at once.
void ClassBaseLevelDirectionHero::cameraApproach() {
    if (!hasCamera() || !hero.get()) {
        startGame();
        return;
    }
    // Listening begins before the flight, so a notice posted while the flight is being set up is
    // not missed.
    NotificationCenter::GetI()->addCallback(ClassEventsName::CAM_COME_TO_HERO_NEAST, this,
                                            &ClassBaseLevelDirectionHero::CAM_COME_TO_HERO_NEAST);
    // No arrival callback is asked for, so this flight does not lead to camComesToHero; the climb
    // goes on at the nearness notice instead.
    camFlyToHero(1.0f, false, 0);
}

void ClassBaseLevelDirectionHero::CAM_COME_TO_HERO_NEAST(px::Behaviour*) {
    // Taken off at once, so that a later nearness notice, from another flight, does not start the
    // climb again.
    NotificationCenter::GetI()->removeCallback(
        ClassEventsName::CAM_COME_TO_HERO_NEAST, this,
        &ClassBaseLevelDirectionHero::CAM_COME_TO_HERO_NEAST);
    camFollowTarget();
    startGame();
}

void ClassBaseLevelDirectionHero::camComesToHero() {
    Super::camComesToHero();
    NotificationCenter::GetI()->postNotification(
        ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE, this);
}

void ClassBaseLevelDirectionHero::startGame() {
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassTapController* tap = h->tapController.get(); tap && isAllowHeroMouseOnStartGame)
            tap->setIsAllowMouseMode(true);
    camFollowTarget();
    // A negative duration leaves the camera's own value alone, while 0 is still set.
    if (durationCamMove >= 0.0f)
        camSetDurationMove(durationCamMove);
    startPositionControl();
    // The grab's release and the items on the pipes go by the direction of the climb playing.
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->isModeMoveToDown = isModeDown();
    // Posted after the manager has the new direction, so a listener that reads it there gets the
    // one for this climb.
    NotificationCenter::GetI()->postNotification(ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED,
                                                 this);
    NotificationCenter::GetI()->addCallback(ClassSensorTouch::EVENT_TAP_UP, this,
                                            &ClassBaseLevelDirectionHero::onTapUp);
}

// The bus knows this plain handler, and the same member is named when adding and removing it; the
// work sits in a virtual method so that a kind can change it.
void ClassBaseLevelDirectionHero::onTapUp(px::Behaviour* e) {
    startHeroFirstJump(e);
}

void ClassBaseLevelDirectionHero::startHeroFirstJump(px::Behaviour*) {
    camFollowTarget();
    // Without this each further tap up would post another HERO_FIRST_JUMP.
    NotificationCenter::GetI()->removeCallback(ClassSensorTouch::EVENT_TAP_UP, this,
                                               &ClassBaseLevelDirectionHero::onTapUp);
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_FIRST_JUMP, this);
}

void ClassBaseLevelDirectionHero::changeCoursMove() {
    // Flips this fragment's flag only. The fall watch and the hero manager were given the
    // direction as a value in startGame and are not told here.
    _isModeDown = !_isModeDown;
}

void ClassBaseLevelDirectionHero::heroStopOnDown() {
    ClassHeroGameAnimations* h = hero.get();
    if (!h)
        return;
    // Taps are closed first, if there is a tap controller; the body is made kinematic either way,
    // so forces no longer move the hero.
    if (ClassTapController* tap = h->tapController.get())
        tap->setIsAllowMouseMode(false);
    h->setBodyKinematic(true);
}

void ClassBaseLevelDirectionHero::heroStopOnUp() {
    heroStopOnDown();
}

void ClassBaseLevelDirectionHero::overplay() {
    // The base ends the fragment first, so FRAGMENT_OVERPLAY goes out before LEVEL_COMPLETED_HALF.
    Super::overplay();
    if (isNeedOnOver_Notif_HALF_LEVEL)
        NotificationCenter::GetI()->postNotification(ClassEventsName::LEVEL_COMPLETED_HALF, this);
}

void ClassBaseLevelDirectionHero::postLevelCompleteIfMarked() {
    if (isLevelCompleteInOver)
        NotificationCenter::GetI()->postNotification(ClassEventsName::FRAGMENT_LEVEL_COMPLETE,
                                                     this);
}

void ClassBaseLevelDirectionHero::onDestroy() {
    isActive = false;
    // The fragment may go while it still waits for the camera or the first tap, so both callbacks
    // are taken off before the base cleans up.
    NotificationCenter::GetI()->removeCallback(ClassSensorTouch::EVENT_TAP_UP, this,
                                               &ClassBaseLevelDirectionHero::onTapUp);
    NotificationCenter::GetI()->removeCallback(
        ClassEventsName::CAM_COME_TO_HERO_NEAST, this,
        &ClassBaseLevelDirectionHero::CAM_COME_TO_HERO_NEAST);
    Super::onDestroy();
}

ClassCreatorTrubsRnd* ClassBaseLevelDirectionHero::currentTrack() const {
    // A column that has no current track falls through to the search among the parents, just like
    // a missing column.
    if (ClassComplexManager* column = ClassComplexManager::ComplexManager)
        if (ClassCreatorTrubsRnd* track = column->currentTrack.get())
            return track;
    return object()->getBehaviourInParent<ClassCreatorTrubsRnd>();
}

float ClassBaseLevelDirectionHero::trackHeight() const {
    ClassCreatorTrubsRnd* track = currentTrack();
    // Zero stands for no track, so a caller that divides by the height has to check it.
    return track ? track->needHeight : 0.0f;
}

// Without a hero or his position controller no watch starts, and the climb goes on without one.
void ClassBaseLevelDirectionHero::startPositionControl() {
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassPositionController* watch = h->positionController.get())
            watch->startControl(isModeDown(), camAngle());
}
