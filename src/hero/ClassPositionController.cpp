/*
 * Watches for the hero dropping out of the camera's view and carries out the death that follows.
 * startControl() sets the limit and starts a routine that calls hasFallenOut() each fixed step; on
 * a hit it calls willFail(), stops the camera, waits and then calls breakAllHero().
 * isControlActive keeps a second routine from starting, and stopControl() ends the watch, even
 * during the wait before the break.
 */
#include "hero/ClassPositionController.h"

#include "camera/ClassCamera.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassPositionController) {
    PX_FIELD(isControlActive);
    PX_FIELD(minPosDeltaCam);
    PX_FIELD(lastPosY);
    PX_FIELD(cours);
}

// A lower result gives more room: at 45 degrees he is too low as soon as he is under the camera,
// at 90 only beyond 25 units below it. isModeGoDown matters only for angles without a case of
// their own.
float ClassPositionController::thresholdFor(bool isModeGoDown, int angle) {
    switch (angle) {
        case 45:
            return 0.0f;
        case -45:
            return -18.5f;
        case 135:
            return 1.2f;
        case -135:
            return -17.0f;
        case 90:
        case -90:
            return -25.0f;
        case 180:
        case -180:
            return -11.0f;
        default:
            return isModeGoDown ? -16.0f : -17.0f;
    }
}

void ClassPositionController::startControl(bool isModeGoDown, int angle) {
    // Set before the early return, so a call during a running watch changes its limit without
    // restarting it.
    minPosDeltaCam = thresholdFor(isModeGoDown, angle);
    if (isControlActive)
        return;
    isControlActive = true;
    if (ClassHeroGameAnimations* h = getHero())
        lastPosY = h->object()->position().y;
    corLook = startRoutine(waitHeroOutScreen());
}

void ClassPositionController::stopControl() {
    isControlActive = false;
    if (corLook)
        stopRoutine(corLook);
    corLook = 0;
}

px::Routine ClassPositionController::waitHeroOutScreen() {
    for (;;) {
        if (hasFallenOut())
            break;
        co_await px::nextFixedStep();
    }
    if (ClassHeroGameAnimations* h = getHero())
        if (ClassDiedController* died = h->diedController.get())
            died->willFail();
    cameraStopSmoothly();
    for (int i = 0; i < kStepsFallOutToBreak; ++i)
        co_await px::nextFixedStep();
    if (ClassHeroGameAnimations* h = getHero())
        if (ClassDiedController* died = h->diedController.get())
            died->breakAllHero(h->object()->position(), 1.0f);
    stopControl();
}

bool ClassPositionController::hasFallenOut() {
    ClassHeroGameAnimations* h = getHero();
    ClassCamera* camera = ClassCamera::Camera;
    if (!h || !camera)
        return false;
    float y = h->object()->position().y;
    cours = y > lastPosY ? 1 : (y < lastPosY ? -1 : 0);
    lastPosY = y;
    // With the camera at 40 and a limit of -17, a hero at 23 is still in and one at 22 is too low.
    if (y - camera->object()->position().y >= minPosDeltaCam)
        return false;
    // A hero hanging on a pipe below the line, or one who has not moved yet, stays.
    ClassTapController* tap = h->tapController.get();
    return tap && !tap->isHandsClose && tap->isStartedMove;
}

void ClassPositionController::cameraStopSmoothly() {
    if (ClassCamera* camera = ClassCamera::Camera)
        camera->stopSmoothly();
}
