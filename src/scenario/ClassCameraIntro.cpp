/*
 * Swings this object between two poses until a tap, then flies myCam to the game camera's place
 * and ends on arrival. isReturning_ covers the flight, when the end has begun but isOverplayed_ is
 * still false, so a second tap or hint cannot start another.
 */
#include "scenario/ClassCameraIntro.h"

#include "camera/ClassCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassCameraIntro) {
    PX_FIELD(speedMoveToGamePlace);
    PX_FIELD(pauseStartRotateToGamePlace);
    PX_FIELD(endStepPosition);
    PX_FIELD(endStepRotate);
    PX_FIELD(durationStep);
    PX_FIELD(cameraGamePlace);
    PX_FIELD(myCam);
    PX_FIELD(coursStep);
}

void ClassCameraIntro::awake() {
    ClassBaseLevelIntro::awake();
    startStepPosition = object()->localPosition();
    startStepRotate = object()->localEulerAngles();
    if (!myCam)
        if (px::Camera* view = object()->getBehaviourInChildren<px::Camera>(true))
            myCam = view->object()->handle();
}

void ClassCameraIntro::activate(ClassHeroGameAnimations* newHero) {
    isReturning_ = false;
    ClassBaseLevelIntro::activate(newHero);
    // The hint may already have ended the intro inside the base call; switching cameras now would
    // take the picture from the next fragment.
    if (isOverplayed_)
        return;
    if (ClassCamera* cam = ClassCamera::Camera) {
        if (px::Object* lamp = cam->heroLamp.get())
            lamp->setActive(false);
        if (px::Object* day = cam->dayLight.get())
            day->setActive(true);
    }
    switchToIntroCamera(myCam.get());
    if (durationStep > 0.0f) {
        // The swing goes back and forth without end, durationStep seconds each way, until the
        // references kept here are killed.
        const px::TweenOptions swing{
            .ease = px::Ease::InOutSine, .loops = -1, .loopType = px::LoopType::Yoyo};
        swingMove_ = px::Tweens::moveLocal(object(), endStepPosition, durationStep, swing);
        swingTurn_ = px::Tweens::rotateLocal(object(), endStepRotate, durationStep, swing);
    }
    clickAndOver();
}

void ClassCameraIntro::camMoveToHero_OVERPLAY(px::Behaviour*) {
    unsubscribeTap();
    if (isReturning_ || isOverplayed_)
        return;
    isReturning_ = true;
    // A swing left running would go on moving this object, and with it a camera placed below it,
    // during the flight.
    swingMove_.kill();
    swingTurn_.kill();
    px::Object* cam = myCam.get();
    px::Object* place = cameraGamePlace.get();
    if (!cam || !place) {
        arrivedAtGamePlace();
        return;
    }
    flyCameraToGamePlace(cam, place, speedMoveToGamePlace, pauseStartRotateToGamePlace,
                         px::Ease::InOutSine, px::TweenOptions{}.ease,
                         {this, &ClassCameraIntro::arrivedAtGamePlace});
}

void ClassCameraIntro::arrivedAtGamePlace() {
    // The game camera is back before overplay announces the end, so the next fragment finds it on.
    handBackToGameCamera(myCam.get());
    overplay();
}
