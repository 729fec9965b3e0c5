/*
 * Turns its object by speedRotate degrees each fixed step and counts down the end of the intro in
 * the same steps.
 */
#include "scenario/ClassIntroRotateAround.h"

#include "platform/scene/Object.h"

PX_REGISTER(ClassIntroRotateAround) {
    PX_FIELD(speedRotate);
    PX_FIELD(speedMoveToGamePos);
    PX_FIELD(transformGamePlace);
    PX_FIELD(transformIntroPlace);
    PX_FIELD(isStopRotate);
}

void ClassIntroRotateAround::activate(ClassHeroGameAnimations* newHero) {
    ClassBaseLevelIntro::activate(newHero);
    if (!isOverplayed_)
        startRotateAround();
}

void ClassIntroRotateAround::startRotateAround() {
    stepsLeft_ = kStepsToEnd;
}

void ClassIntroRotateAround::fixedUpdate() {
    if (!isStopRotate) {
        glm::vec3 angles = object()->localEulerAngles();
        angles.y += speedRotate;
        object()->setLocalEulerAngles(angles);
    }
    // A value of -1 means no countdown is running; from 3 it goes 2, 1, 0, so overplay() comes in
    // the third step.
    if (stepsLeft_ < 0)
        return;
    if (--stepsLeft_ == 0) {
        stepsLeft_ = -1;
        overplay();
    }
}
