/*
 * Waits a few fixed steps after init, places the camera, then swings the rotating object with one
 * tween per leg, each finished leg starting the next the other way. goToStartPos breaks that chain
 * and tweens both objects back to the poses init stored, so init must run first.
 */
#include "camera/ClassCamControllerMainMenu.h"

#include "camera/ClassCameraRacursController.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassCamControllerMainMenu) {
    PX_FIELD(speedRotate);
    PX_FIELD(amplitude);
    PX_FIELD(coursRotate);
    PX_FIELD(isFirstRotate);
    PX_FIELD(camPos);
    PX_FIELD(cam);
    PX_FIELD(rotateObj);
    PX_OP(init);
}

void ClassCamControllerMainMenu::init() {
    if (px::Object* c = cam.get())
        startCamPos = c->localPosition();
    if (px::Object* r = rotateObj.get())
        startYObjRotate = r->localEulerAngles();
    startRoutine(placeAfterSteps());
}

px::Routine ClassCamControllerMainMenu::placeAfterSteps() {
    for (int i = 0; i < kStepsBeforePlacing; ++i)
        co_await px::nextFixedStep();
    placeCamera();
}

float ClassCamControllerMainMenu::distanceForAngle(int angle) {
    // An angle not listed leaves camPos.z as it was. placeCamera passes 0, such an angle, when
    // there is no racurs controller.
    switch (angle) {
        case 45:
        case 90:
        case -90:
            camPos.z = 0;
            break;
        case 180:
        case -180:
        case -45:
            camPos.z = 7;
            break;
        default:
            break;
    }
    return camPos.z;
}

void ClassCamControllerMainMenu::placeCamera() {
    ClassCameraRacursController* racurs = ClassCameraRacursController::Instance;
    float z = distanceForAngle(racurs ? racurs->currentAngel : 0);
    if (px::Object* c = cam.get())
        c->setLocalPosition({camPos.x, camPos.y, z});
    swayLeg();
}

void ClassCamControllerMainMenu::swayLeg() {
    px::Object* r = rotateObj.get();
    if (!r)
        return;
    // The first leg starts in the middle and covers half the arc, so it gets half the time: by
    // default 20 degrees in 7.5 s, then 40 degrees in 15 s.
    float duration = isFirstRotate ? speedRotate / 2 : speedRotate;
    isFirstRotate = false;
    glm::vec3 to(0, startYObjRotate.y + amplitude * float(coursRotate), 0);
    sway_ =
        px::Tweens::rotateLocal(r, to, duration,
                                {.ease = px::Ease::InOutSine,
                                 .onComplete = {this, &ClassCamControllerMainMenu::onSwayLegOver}});
}

void ClassCamControllerMainMenu::onSwayLegOver() {
    coursRotate = -coursRotate;
    swayLeg();
}

void ClassCamControllerMainMenu::goToStartPos(callback onBack) {
    stopAllRoutines();  // a placing still to come would start the sway again
    sway_.kill();
    funcOnCamCamesToStartPos = std::move(onBack);
    if (px::Object* r = rotateObj.get())
        px::Tweens::rotateLocal(r, startYObjRotate, kBackToStartDuration);
    px::Object* c = cam.get();
    if (!c) {
        // Without a camera no tween reports the end, so the callback runs at once, while the
        // rotating object may still be turning.
        onBackAtStart();
        return;
    }
    px::Tweens::moveLocal(c, startCamPos, kBackToStartDuration,
                          {.onComplete = {this, &ClassCamControllerMainMenu::onBackAtStart}});
}

void ClassCamControllerMainMenu::onBackAtStart() {
    // Taken out before the call, so a callback that calls goToStartPos again does not lose the new
    // one.
    callback done = std::move(funcOnCamCamesToStartPos);
    funcOnCamCamesToStartPos = {};
    done();
}
