#include "scenario/ClassBaseLevelFragment.h"

#include "camera/ClassCamera.h"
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
    vzletSound();
}

// One "vzlet" object serves every fragment of the scene; it hangs at the root so that it
// outlives the fragment that happened to make it.
ClassSound* ClassBaseLevelFragment::vzletSound() {
    if (ClassSound* s = soundVzlet_Singlton.get())
        return s;
    soundVzlet_Singlton = ClassSound::GetSoundObject("vzlet", nullptr, true);
    return soundVzlet_Singlton.get();
}

void ClassBaseLevelFragment::activate(ClassHeroGameAnimations* newHero) {
    isActive = true;
    hero = newHero;
    camSetCanRotate(isCamChangeRotate);
    if (px::Object* put = putObjOnMe.get()) {
        firstParentObjPutOnMe = put->parent();
        put->setParent(object(), true);
    }
}

void ClassBaseLevelFragment::takeHero(ClassHeroGameAnimations* newHero) {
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

void ClassBaseLevelFragment::hintClosed() {
    if (isOverplayOnlyOnCloseHint)
        overplay();
}

void ClassBaseLevelFragment::putBackObjPutOnMe() {
    px::Object* put = putObjOnMe.get();
    if (!put || !firstParentObjPutOnMe.isSet())
        return;
    // The first parent may have gone meanwhile; the object then goes to the scene's root.
    put->setParent(firstParentObjPutOnMe.get(), true);
    firstParentObjPutOnMe.reset();
}

void ClassBaseLevelFragment::overplay() {
    isActive = false;
    putBackObjPutOnMe();
    NotificationCenter::GetI()->postNotification(ClassEventsName::FRAGMENT_OVERPLAY, this);
}

void ClassBaseLevelFragment::stop() {
    isActive = false;
}

void ClassBaseLevelFragment::camStartGoToHero(float duration, int smouthMode) {
    camFlyToHero(duration, true, smouthMode);
    if (ClassSound* s = vzletSound())
        s->play(0.2f, false, false, 0);
}

void ClassBaseLevelFragment::camComesToHero() {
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

void ClassBaseLevelFragment::camSetCanRotate(bool) {
    // The camera's permission to rotate (isCameraCanRotate) comes with the camera work.
}

// Without a camera (or before the camera work is in) an arrival is at once.
void ClassBaseLevelFragment::camFlyToHero(float, bool isCallBackOnArrival, int) {
    if (isCallBackOnArrival)
        camComesToHero();
}

void ClassBaseLevelFragment::camFollowTarget() {}

void ClassBaseLevelFragment::camSetDurationMove(float) {}

void ClassBaseLevelFragment::camAddDurationMove(float) {}

void ClassBaseLevelFragment::camSetUpMode(float, float, bool) {}

void ClassBaseLevelFragment::camSetDownMode(float, float, bool) {}

void ClassBaseLevelFragment::camOnAndFixTraking() {}

void ClassBaseLevelFragment::camStopFollow() {}

void ClassBaseLevelFragment::camFixTraking() {}
