/*
 * Carries a level fragment from activate to its end and wraps the game camera for the kinds built
 * on it. activate takes the hero and may move an object under the fragment; overplay gives that
 * object back and tells the bus, while stop ends quietly. The camera helpers do nothing without a
 * camera, except that camFlyToHero then reports an asked-for arrival at once, so a fragment
 * waiting for it does not hang.
 */
#include "scenario/ClassBaseLevelFragment.h"

#include "camera/ClassCamera.h"
#include "camera/ClassCameraRacursController.h"
#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassBaseLevelFragment) {
    PX_FIELD(isDestroyAfterOverplay);
    PX_FIELD(isSetLimitsInActivate);
    PX_FIELD(isShowHintOnCamComesToHero);
    PX_FIELD(isOverplayOnlyOnCloseHint);
    PX_FIELD(message);
    PX_FIELD(isCamChangeRotate);
    PX_FIELD(putObjOnMe);
    PX_OP(hintClosed);
    PX_OP(overplay);
    PX_OP(stop);
    PX_OP(camComesToHero);
}

void ClassBaseLevelFragment::start() {
    // Called just to have the sound made before the first flight needs it.
    vzletSound();
}

// One "vzlet" object serves every fragment of the scene; it hangs at the root so that it
// outlives the fragment that happened to make it.
ClassSound* ClassBaseLevelFragment::vzletSound() {
    // The handle reads as null once the sound object is gone, and the next call then makes a new
    // one.
    if (ClassSound* s = soundVzlet_Singlton.get())
        return s;
    soundVzlet_Singlton = ClassSound::GetSoundObject("vzlet", nullptr, true);
    return soundVzlet_Singlton.get();
}

void ClassBaseLevelFragment::activate(ClassHeroGameAnimations* newHero) {
    isActive = true;
    // The hero is kept as he is; replay and continuePlay go through takeHero, which also runs his
    // start settings.
    hero = newHero;
    camSetCanRotate(isCamChangeRotate);
    if (px::Object* put = putObjOnMe.get()) {
        // The old parent has to be noted before setParent replaces it, or putBackObjPutOnMe would
        // have nowhere to return the object.
        firstParentObjPutOnMe = put->parent();
        put->setParent(object(), true);
    }
}

void ClassBaseLevelFragment::takeHero(ClassHeroGameAnimations* newHero) {
    // A null hero is accepted: it clears the handle and the start settings are skipped.
    hero = newHero;
    if (newHero)
        newHero->activateStartSettings();
}

void ClassBaseLevelFragment::replay(ClassHeroGameAnimations* newHero) {
    takeHero(newHero);
}

void ClassBaseLevelFragment::continuePlay(ClassHeroGameAnimations* newHero, glm::vec3) {
    takeHero(newHero);
}

void ClassBaseLevelFragment::showHint() {
    // No message can be shown yet (see `message`): the hint is closed at once.
    hintClosed();
}

// When the flag is set, showHint runs through here into overplay within the same call, so its
// caller has to expect an inactive fragment on return.
void ClassBaseLevelFragment::hintClosed() {
    if (isOverplayOnlyOnCloseHint)
        overplay();
}

void ClassBaseLevelFragment::putBackObjPutOnMe() {
    px::Object* put = putObjOnMe.get();
    // isSet tells whether a parent was noted, not whether it still lives; get answers the second.
    if (!put || !firstParentObjPutOnMe.isSet())
        return;
    // The first parent may have gone meanwhile; the object then goes to the scene's root.
    put->setParent(firstParentObjPutOnMe.get(), true);
    // Forgetting the parent makes a second overplay leave the object where it is.
    firstParentObjPutOnMe.reset();
}

void ClassBaseLevelFragment::overplay() {
    isActive = false;
    putBackObjPutOnMe();
    // Posted last, so a listener that starts the next fragment finds this one inactive and the
    // borrowed object already handed back.
    NotificationCenter::GetI()->postNotification(ClassEventsName::FRAGMENT_OVERPLAY, this);
}

// Neither posts a notice nor returns the object taken in activate.
void ClassBaseLevelFragment::stop() {
    isActive = false;
}

void ClassBaseLevelFragment::camStartGoToHero(float duration, int smouthMode) {
    camFlyToHero(duration, true, smouthMode);
    if (ClassSound* s = vzletSound())
        s->play(0.2f, false, false, 0);
}

void ClassBaseLevelFragment::camComesToHero() {
    // Reads the handle directly instead of calling vzletSound, so an arrival does not make a sound
    // object merely to stop it.
    if (ClassSound* s = soundVzlet_Singlton.get())
        s->stopWithDamping(false, 0.05f);
}

void ClassBaseLevelFragment::onDestroy() {
    isActive = false;
    Super::onDestroy();
}

// ---- the game camera ----

bool ClassBaseLevelFragment::hasCamera() {
    return ClassCamera::Camera != nullptr;
}

void ClassBaseLevelFragment::camSetCanRotate(bool isCanRotate) {
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->isCameraCanRotate = isCanRotate;
}

// Without a camera (or a hero to fly to) the arrival is at once, so the fragment goes on.
void ClassBaseLevelFragment::camFlyToHero(float duration, bool isCallBackOnArrival,
                                          int smouthMode) {
    ClassCamera* cam = ClassCamera::Camera;
    ClassHeroGameAnimations* h = hero.get();
    if (!cam || !h) {
        if (isCallBackOnArrival)
            camComesToHero();
        return;
    }
    ClassCamera::callback arrival;
    // camComesToHero is virtual, so the arrival reaches the kind's own version. Left unfilled, the
    // callback tells the camera that nobody waits.
    if (isCallBackOnArrival)
        arrival = ClassCamera::callback(this, [this] { camComesToHero(); });
    cam->moveToTarget(h->object(), duration, arrival, smouthMode);
}

void ClassBaseLevelFragment::camFollowTarget() {
    // The camera's flag means stop, so false lets it follow and true holds it.
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->isStopLookOnTarget = false;
}

void ClassBaseLevelFragment::camStopFollow() {
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->isStopLookOnTarget = true;
}

void ClassBaseLevelFragment::camSetDurationMove(float duration) {
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->durationMove = duration;
}

void ClassBaseLevelFragment::camAddDurationMove(float add) {
    // Calls add up: from 3, two calls with 0.5 give 4, where camSetDurationMove would replace the
    // value.
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->durationMove += add;
}

void ClassBaseLevelFragment::camSetUpMode(float duration, float addY, bool isNeedSetLimits) {
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->setUpMode(duration, addY, isNeedSetLimits);
}

void ClassBaseLevelFragment::camSetDownMode(float duration, float addY, bool isNeedSetLimits) {
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->setDownMode(duration, addY, isNeedSetLimits);
}

void ClassBaseLevelFragment::camOnAndFixTraking() {
    if (ClassCamera* cam = ClassCamera::Camera) {
        cam->cameraOn(true);
        cam->fixCurrentTraking();
    }
}

void ClassBaseLevelFragment::camFixTraking() {
    // Unlike camOnAndFixTraking, this does not switch the camera on first.
    if (ClassCamera* cam = ClassCamera::Camera)
        cam->fixCurrentTraking();
}

int ClassBaseLevelFragment::camAngle() {
    ClassCameraRacursController* racurs = ClassCameraRacursController::Instance;
    // The angle is 0 without a controller, and a climb's fall watch is then started with that.
    return racurs ? racurs->currentAngel : 0;
}
