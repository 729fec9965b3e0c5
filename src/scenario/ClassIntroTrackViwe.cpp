/*
 * Flies an intro camera along a route in which each arrival picks the next waypoint and starts the
 * next flight, until the tap sends it to the game view. Children 1 to last are the waypoints, and
 * child 0 is left out as the camera's place. isReturning_ keeps a late tour arrival from starting
 * another leg during the return.
 */
#include "scenario/ClassIntroTrackViwe.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassIntroTrackViwe) {
    PX_FIELD(curTargetInd);
    PX_FIELD(cours);
    PX_FIELD(cameraMove);
    PX_FIELD(target);
    PX_FIELD(speedMove);
    PX_FIELD(cameraGamePlace);
    PX_FIELD(speedMoveToGamePlace);
    PX_FIELD(pauseStartRotateToGamePlace);
}

void ClassIntroTrackViwe::awake() {
    // A camera that is already set is kept; the first child is only the fallback.
    if (!cameraMove && object()->childCount() > 0)
        cameraMove = object()->child(0)->handle();
}

void ClassIntroTrackViwe::activate(ClassHeroGameAnimations* newHero) {
    isReturning_ = false;
    ClassBaseLevelIntro::activate(newHero);
    if (isOverplayed_)
        return;
    switchToIntroCamera(cameraMove.get());
    flyToTarget();
    clickAndOver();
}

void ClassIntroTrackViwe::nextTarget() {
    const int last = int(object()->childCount()) - 1;
    if (last < 1)
        return;
    // With last = 3, index 3 going up would reach 4, so cours becomes -1 and the next index is 2;
    // index 1 going down would reach 0, so cours becomes 1 and the next is again 2.
    if (curTargetInd + cours > last)
        cours = -1;
    else if (curTargetInd + cours < 1)
        cours = 1;
    // A single waypoint makes both directions leave the range, and the clamp then holds the index
    // at 1.
    curTargetInd = std::clamp(curTargetInd + cours, 1, last);
}

void ClassIntroTrackViwe::flyToTarget() {
    const int last = int(object()->childCount()) - 1;
    px::Object* cam = cameraMove.get();
    // Without waypoints, or with no time to fly between them, the camera holds where it is.
    if (last < 1 || !cam || !(speedMove > 0.0f))
        return;
    curTargetInd = std::clamp(curTargetInd, 1, last);
    px::Object* point = object()->child(size_t(curTargetInd));
    target = point->handle();
    turn_ = px::Tweens::rotate(cam, point->eulerAngles(), speedMove, {.ease = px::Ease::InOutQuad});
    move_ = px::Tweens::move(
        cam, point->position(), speedMove,
        {.ease = px::Ease::InOutQuad, .onComplete = {this, &ClassIntroTrackViwe::arrivedAtTarget}});
}

void ClassIntroTrackViwe::arrivedAtTarget() {
    if (isReturning_)
        return;
    nextTarget();
    flyToTarget();
}

void ClassIntroTrackViwe::camMoveToHero_OVERPLAY(px::Behaviour*) {
    unsubscribeTap();
    if (isReturning_ || isOverplayed_)
        return;
    isReturning_ = true;
    // Both tour tweens must stop first, or they would pull the same camera away from the return
    // flight.
    move_.kill();
    turn_.kill();
    px::Object* cam = cameraMove.get();
    px::Object* place = cameraGamePlace.get();
    if (!cam || !place) {
        arrivedAtGamePlace();
        return;
    }
    flyCameraToGamePlace(cam, place, speedMoveToGamePlace, pauseStartRotateToGamePlace,
                         px::Ease::InOutQuad, px::Ease::InOutQuad,
                         {this, &ClassIntroTrackViwe::arrivedAtGamePlace});
}

void ClassIntroTrackViwe::arrivedAtGamePlace() {
    handBackToGameCamera(cameraMove.get());
    overplay();
}
