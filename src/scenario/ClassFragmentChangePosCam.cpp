/*
 * Remembers the authored pose of its own camera, waits, then starts that camera from the game
 * camera's pose and flies it back to the authored one. The end of the flight posts the win and
 * ends the fragment. When either camera is absent the same ending follows straight after the
 * pause.
 */
#include "scenario/ClassFragmentChangePosCam.h"

#include "camera/ClassCamera.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "platform/render/Camera.h"
#include "platform/scene/MathUtil.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassFragmentChangePosCam) {
    PX_FIELD(pauseBeforeStart);
    PX_FIELD(myCam);
}

void ClassFragmentChangePosCam::awake() {
    if (!myCam)
        if (px::Camera* view = object()->getBehaviourInChildren<px::Camera>(true))
            myCam = view->object()->handle();
    // The pose must be kept now, because the flight later overwrites it with the game camera's.
    // The view stays disabled until it takes over.
    if (px::Object* cam = myCam.get()) {
        viewPosition = cam->localPosition();
        viewRotation = cam->localEulerAngles();
        if (px::Camera* view = cam->getBehaviour<px::Camera>())
            view->setEnabled(false);
    }
}

void ClassFragmentChangePosCam::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseLevelFragment::activate(newHero);
    startRoutine(closingView());
}

px::Routine ClassFragmentChangePosCam::closingView() {
    // Counting starts at 1, so a pause of 30 waits 29 fixed steps and a pause of 1 or less waits
    // none.
    for (int i = 1; float(i) < pauseBeforeStart; ++i)
        co_await px::nextFixedStep();
    px::Object* cam = myCam.get();
    ClassCamera* game = ClassCamera::Camera;
    if (!cam || !game) {
        arrived();
        co_return;
    }
    // Both cameras share one pose at the moment of the switch, so the picture does not jump.
    cam->setPosition(game->object()->position());
    cam->setRotation(game->object()->rotation());
    game->cameraOff();
    if (px::Camera* view = cam->getBehaviour<px::Camera>())
        view->setEnabled(true);
    // Both tweens have the same length and easing, and only the move reports its end, so the win
    // is posted once per flight.
    px::Tweens::rotate(cam, viewRotation, kFlight, {.ease = px::Ease::InOutQuint});
    px::Tweens::move(
        cam, viewPosition, kFlight,
        {.ease = px::Ease::InOutQuint, .onComplete = {this, &ClassFragmentChangePosCam::arrived}});
}

void ClassFragmentChangePosCam::arrived() {
    NotificationCenter::GetI()->postNotification(ClassEventsName::NEED_SHOW_WIN, this);
    overplay();
}
