/*
 * Plays one track as the climb from its start jumper to its end jumper. With an end jumper the
 * climb is over when the hero rises past it or grabs it; without one, when he lands on the floor.
 * touchJumper() closes the climb, and rotateOrEnd() then either hands the hero over at once or
 * goes through turnEndJumper(), endJumperRotating() and endCamRotating(), each started by the end
 * of the step before. The jumpers have to be set before camComesToHero() runs, as it chooses the
 * way from them.
 */
#include "scenario/ClassMoveToJumper.h"

#include "camera/ClassCamera.h"
#include "camera/ClassCameraRacursController.h"
#include "camera/ClassCubFonController.h"
#include "core/ClassDelay.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassTrubaJumper.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassActionHitBeton.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassMoveToJumper) {
    PX_FIELD(isPauseOnTouchJumper);
    PX_OP(setPauseOnTouchJumper);
    PX_OP(setContinousOnTouchJumper);
    PX_OP(endJumperRotating);
    PX_OP(endCamRotating);
}

void ClassMoveToJumper::setStartJumper(ClassTrubaJumper* jumper) {
    jumperOnStartTrack = jumper;
}

void ClassMoveToJumper::setEndJumper(ClassTrubaJumper* jumper) {
    jumperOnEndTrack = jumper;
    // A jumper whose end rotation is zero on all three axes has nothing to turn, so it is marked
    // for the short path in rotateOrEnd().
    if (jumper && jumper->endRotation == glm::vec3(0.0f))
        jumper->setNotRotateJumper();
}

void ClassMoveToJumper::setPauseOnTouchJumper() {
    // With this set, touching the jumper still ends the climb and posts HERO_TOUCH_JUMPER, but the
    // handover waits for setContinousOnTouchJumper().
    isPauseOnTouchJumper = true;
}

void ClassMoveToJumper::setContinousOnTouchJumper() {
    isPauseOnTouchJumper = false;
    // Resumes the handover without closing the hands and without the pause before the turn.
    rotateOrEnd(false, false);
}

void ClassMoveToJumper::activate(ClassHeroGameAnimations* newHero) {
    Super::activate(newHero);
    // Nothing here flies the camera, so the arrival is called directly, one frame after the
    // activation.
    ClassDelay::delayFramesCallBack(this, 1, px::Callback(this, [this] { camComesToHero(); }));
}

void ClassMoveToJumper::camComesToHero() {
    Super::camComesToHero();
    camOnAndFixTraking();
    // The start jumper decides how this track is viewed; without one the current values stand.
    if (hasStartJumper()) {
        durationCamMove = startJumperCamDuration();
        _isModeDown = startJumperLooksDown();
        isMoveHorizontal = startJumperIsHorizontal();
    }
    startGame();
    startPositionControl();
    // Only one kind of ending is armed: passing or grabbing the jumper, or else landing on the
    // floor.
    if (hasEndJumper()) {
        startJumperWatch();
        NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_HIT_BETON, this,
                                                &ClassMoveToJumper::HERO_HIT_BETON);
    } else {
        NotificationCenter::GetI()->addCallback(ClassEventsName::HERO_TOUCH_POL, this,
                                                &ClassMoveToJumper::HERO_TOUCH_POL);
    }
    showHint();
}

float ClassMoveToJumper::heroLocalY() const {
    ClassHeroGameAnimations* h = hero.get();
    return h ? h->object()->localPosition().y : 0.0f;
}

bool ClassMoveToJumper::isHeroDying() const {
    ClassHeroGameAnimations* h = hero.get();
    ClassDiedController* died = h ? h->diedController.get() : nullptr;
    return died && died->isWillDie;
}

void ClassMoveToJumper::startJumperWatch() {
    startRoutine(jumperWatch());
}

// While no hero plays (between a death and the new hero) or the hero is dying, the watch waits:
// the new hero, after a replay or a continue, can still reach the jumper.
px::Routine ClassMoveToJumper::jumperWatch() {
    // Worked out once, in local heights, so the hero and the jumper must share their parent's
    // axes. A jumper at 10 with a plate 1 high and a divider of 2 would give 10.5.
    const float yGoal = endJumperLocalY() + endJumperPlateHeight() / kPlateDivider;
    for (;;) {
        // A grab handled by HERO_HIT_BETON() clears isActive, and the watch then ends without a
        // second touch.
        if (!isActive || !hasEndJumper())
            co_return;
        if (hero.get() && !isHeroDying() && heroLocalY() > yGoal)
            break;
        co_await px::nextFixedStep();
    }
    // The step that passes the goal can overshoot it, so a hero about to be turned with the plate
    // is set to the exact height.
    if (endJumperTurns()) {
        px::Object* h = hero.get()->object();
        glm::vec3 p = h->localPosition();
        h->setLocalPosition({p.x, yGoal, p.z});
    }
    touchJumper(true);
}

void ClassMoveToJumper::HERO_HIT_BETON(px::Behaviour* sender) {
    auto* grab = dynamic_cast<ClassActionHitBeton*>(sender);
    ClassTruba* pipe = grab ? grab->hitObject.get() : nullptr;
    if (!isActive || !pipe || !hero.get() || !hasEndJumper())
        return;
    // The tag alone would fit the pipes of other jumpers too; the height against the end jumper
    // rules out grabs lower down.
    if (pipe->object()->tag() == "jumper" && heroLocalY() - endJumperLocalY() > kJumperGrabAbove)
        touchJumper(false);
}

void ClassMoveToJumper::touchJumper(bool isNeedCloseHand) {
    // Cleared first, so that the watch and the grab handler cannot both report the same climb.
    isActive = false;
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_HIT_BETON, this,
                                               &ClassMoveToJumper::HERO_HIT_BETON);
    // Goes out before rotateOrEnd() reads isPauseOnTouchJumper, so a listener can still ask for
    // the pause during the post.
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_TOUCH_JUMPER, this);
    rotateOrEnd(isNeedCloseHand, true);
}

void ClassMoveToJumper::letHeroTap(bool isAllow) {
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassTapController* tap = h->tapController.get())
            tap->setIsAllowMouseMode(isAllow);
}

void ClassMoveToJumper::rotateOrEnd(bool isNeedCloseHand, bool isNeedPauseBeforeStartTotate) {
    if (isPauseOnTouchJumper)
        return;
    if (!hasEndJumper()) {
        px::logWarning("ClassMoveToJumper", "rotateOrEnd", "jumperOnEndTrack", "none");
        return;
    }
    hideRailings(true, false);
    putCubesUnderEndJumper();
    if (!endJumperTurns()) {
        // The hero has to hang under the new track before he is placed, since his start place is
        // given in his parent's local axes.
        putHeroUnderEndJumper(true);
        putHeroOnNewTrackStart();
        letHeroTap(true);
        setEndJumperRotatingResultToCamAngle();
        // No callback here: it would lead through the camera swing to endCamRotating() and a
        // second overplay().
        activateEndJumper(false);
        overplay();
        return;
    }
    // Parented to the jumper itself, the hero is carried round by its turn; endCamRotating() moves
    // him on to the jumper's track.
    putHeroUnderEndJumper(false);
    heroStopOnUp();
    // The hands close as an automatic close: a close by the player's hand would look for a pipe
    // to grab and, finding none on the plate, let the body fall while the jumper turns.
    if (ClassHeroGameAnimations* h = hero.get())
        if (ClassTapController* tap = h->tapController.get(); tap && isNeedCloseHand)
            if (!tap->isHandsClose)
                tap->startCloseHands(true, object(), true);
    camAddDurationMove(0.5f);
    if (isNeedPauseBeforeStartTotate)
        ClassDelay::delayFramesCallBack(this, kPauseBeforeTurn,
                                        px::Callback(this, &ClassMoveToJumper::turnEndJumper));
    else
        turnEndJumper();
}

void ClassMoveToJumper::turnEndJumper() {
    if (ClassCubFonController* cubes = ClassCubFonController::GetI())
        cubes->setEnabledShowUpDown(false);
    putCubesUnderEndJumper();
    camAddDurationMove(0.5f);
    // The callback leads to endJumperRotating() and so to the camera swing.
    activateEndJumper(true);
}

void ClassMoveToJumper::endJumperRotating() {
    // Following has to stop first, or it would work against the camera's flight to the new
    // viewpoint.
    camStopFollow();
    swingCameraForEndJumper();
}

void ClassMoveToJumper::endCamRotating() {
    // Parent first, then place, then the axes of the end jumper, and only then the taps, so the
    // player gets control of a hero who is already set up. overplay() stays last because it can
    // lead to the next fragment or to the removal of this one.
    putHeroUnderEndJumper(true);
    putHeroOnNewTrackStart();
    camFixTraking();
    freezeHeroAxesFor(false);
    letHeroTap(true);
    postLevelCompleteIfMarked();
    overplay();
}

void ClassMoveToJumper::replay(ClassHeroGameAnimations* newHero) {
    Super::replay(newHero);
    // The new hero needs the start jumper's frozen axes again. The watch is not restarted here:
    // during the climb it waits and reads the hero handle afresh in each step.
    if (hasStartJumper()) {
        freezeHeroAxesFor(true);
        startPositionControl();
    }
}

void ClassMoveToJumper::continuePlay(ClassHeroGameAnimations* newHero, glm::vec3 atPosition) {
    Super::continuePlay(newHero, atPosition);
    if (hasStartJumper()) {
        freezeHeroAxesFor(true);
        startPositionControl();
    }
    if (hasEndJumper()) {
        // The old watch is stopped first so that only one runs; this stops the other routines of
        // this behaviour as well.
        stopAllRoutines();
        startJumperWatch();
    }
}

// The last track of a column has no jumper on top: it ends when the hero lands on the floor,
// pushed off along his way.
void ClassMoveToJumper::HERO_TOUCH_POL(px::Behaviour*) {
    // Removed at once, so further contacts with the floor do not start the push again.
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_TOUCH_POL, this,
                                               &ClassMoveToJumper::HERO_TOUCH_POL);
    letHeroTap(false);
    hideRailings(true, true);
    if (ClassHeroGameAnimations* h = hero.get()) {
        h->activatingColliders(true, object()->name());
        // With the constraints lifted and the animator gone, physics alone moves the body and the
        // push can topple it.
        if (px::Rigidbody* body = h->body.get())
            body->setConstraints(px::Freeze::None);
        if (px::Animator* animator = h->anim.get())
            world().destroy(animator);
    }
    stopAllRoutines();
    startRoutine(pushOffTheFloor());
}

px::Routine ClassMoveToJumper::pushOffTheFloor() {
    for (int i = 0; i < kFloorPushSteps; ++i) {
        // The hero is looked up in each step because he may vanish during the push; the steps are
        // counted all the same, so overplay() still comes.
        if (ClassHeroGameAnimations* h = hero.get())
            if (px::Rigidbody* body = h->body.get())
                body->addRelativeForce({0.0f, 0.0f, kFloorPush}, px::ForceMode::Force);
        co_await px::nextFixedStep();
    }
    overplay();
}

void ClassMoveToJumper::onDestroy() {
    Super::onDestroy();
    // Both callbacks are removed whichever was added, since the fragment can be destroyed in the
    // middle of a climb.
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_HIT_BETON, this,
                                               &ClassMoveToJumper::HERO_HIT_BETON);
    NotificationCenter::GetI()->removeCallback(ClassEventsName::HERO_TOUCH_POL, this,
                                               &ClassMoveToJumper::HERO_TOUCH_POL);
}

// ---- the jumpers ----

ClassTrubaJumper* ClassMoveToJumper::startJumper() const {
    return jumperOnStartTrack.get();
}

ClassTrubaJumper* ClassMoveToJumper::endJumper() const {
    return jumperOnEndTrack.get();
}

bool ClassMoveToJumper::hasStartJumper() const {
    return startJumper() != nullptr;
}

bool ClassMoveToJumper::hasEndJumper() const {
    return endJumper() != nullptr;
}

bool ClassMoveToJumper::endJumperTurns() const {
    ClassTrubaJumper* j = endJumper();
    // Also false when there is no end jumper, so callers that need to tell the two apart check
    // hasEndJumper() first.
    return j && !j->isNotRotateJumper;
}

float ClassMoveToJumper::endJumperLocalY() const {
    ClassTrubaJumper* j = endJumper();
    return j ? j->object()->localPosition().y : 0.0f;
}

float ClassMoveToJumper::endJumperPlateHeight() const {
    ClassTrubaJumper* j = endJumper();
    px::Object* plate = j ? j->yelow.get() : nullptr;
    // The plate's local y scale serves as its height; without a plate the goal is simply the
    // jumper's own y.
    return plate ? plate->localScale().y : 0.0f;
}

float ClassMoveToJumper::startJumperCamDuration() const {
    // This getter and the two below use the start jumper unchecked, so hasStartJumper() must hold
    // before they are called.
    return startJumper()->getDurCam();
}

bool ClassMoveToJumper::startJumperLooksDown() const {
    return startJumper()->getIsLookDown();
}

bool ClassMoveToJumper::startJumperIsHorizontal() const {
    return startJumper()->getIsHorizontal();
}

void ClassMoveToJumper::hideRailings(bool isStart, bool isEnd) {
    if (ClassTrubaJumper* j = startJumper(); j && isStart)
        j->hidePerila();
    if (ClassTrubaJumper* j = endJumper(); j && isEnd)
        j->hidePerila();
}

void ClassMoveToJumper::putHeroUnderEndJumper(bool isUnderItsTrack) {
    ClassHeroGameAnimations* h = hero.get();
    ClassTrubaJumper* j = endJumper();
    if (!h || !j)
        return;
    px::Object* parent = j->object();
    if (isUnderItsTrack)
        if (ClassCreatorTrubsRnd* t = j->track.get())
            parent = t->object();
    h->object()->setParent(parent, true);
}

// The turn carries the hero with the plate: he arrives in the new track's axes wherever the
// climb left him, below the plate's top and beyond the reach of his hands (the climb drifts him
// away from the pipes). A jumper that does not turn leaves him where the climb ended too, under
// the next plate. Either way he is put where a start of that level puts him, on its first pipe,
// so the next level plays from the same place whether it is reached or started.
void ClassMoveToJumper::putHeroOnNewTrackStart() {
    ClassHeroGameAnimations* h = hero.get();
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    if (!h || !manager)
        return;
    px::Object* o = h->object();
    o->setLocalEulerAngles(manager->startRotationOnTrack);
    // The addition raises y only: a place of (0, 1, 2) with 0.5 added gives (0, 1.5, 2).
    o->setLocalPosition(manager->startPlaceOnTrack + glm::vec3(0.0f, manager->addToStartY, 0.0f));
}

void ClassMoveToJumper::setEndJumperRotatingResultToCamAngle() {
    if (ClassTrubaJumper* j = endJumper())
        j->globalRotatingResult = float(camAngle());
}

void ClassMoveToJumper::activateEndJumper(bool isWithCallback) {
    ClassTrubaJumper* j = endJumper();
    if (!j)
        return;
    j->activate(isWithCallback ? px::Callback(this, &ClassMoveToJumper::endJumperRotating)
                               : px::Callback());
}

void ClassMoveToJumper::freezeHeroAxesFor(bool isStartJumper) {
    ClassTrubaJumper* j = isStartJumper ? startJumper() : endJumper();
    ClassHeroGameAnimations* h = hero.get();
    if (j && h)
        h->setBodyFreezeSettings(j->settings.fixedAxis_1, j->settings.fixedAxis_2);
}

// The camera swings to the viewpoint of the new angle, then the hero is handed over.
void ClassMoveToJumper::swingCameraForEndJumper() {
    ClassTrubaJumper* j = endJumper();
    ClassCameraRacursController* racurs = ClassCameraRacursController::Instance;
    px::Object* view = racurs && j ? racurs->getCameraRacurs(
                                         j->endRotation.x, ClassCameraRacursController::SIDE_RIGHT)
                                   : nullptr;
    setEndJumperRotatingResultToCamAngle();
    ClassCamera* cam = ClassCamera::Camera;
    // Without a viewpoint or a camera no flight would ever report back, so the last step is called
    // directly and the level goes on.
    if (!view || !cam) {
        endCamRotating();
        return;
    }
    // A view is only looked up when the jumper exists, so j needs no further check here.
    cam->moveTo(view->position(), view->eulerAngles(), j->settings.speedCamRarurs,
                px::Callback(this, &ClassMoveToJumper::endCamRotating));
    // The cubes get the same speed value as the camera flight so that both turn together.
    if (ClassCubFonController* cubes = ClassCubFonController::GetI())
        cubes->startSinhronizedRotYWithCam(j->globalAngel, j->settings.speedCamRarurs);
}

void ClassMoveToJumper::putCubesUnderEndJumper() {
    ClassCubFonController* cubes = ClassCubFonController::GetI();
    ClassTrubaJumper* j = endJumper();
    // As children of the jumper, the cubes follow its turn.
    if (cubes && j)
        cubes->object()->setParent(j->object());
}
