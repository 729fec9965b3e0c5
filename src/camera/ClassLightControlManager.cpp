/*
 * Crossfades a lamp and a day light by the camera's height. activate starts a routine that waits
 * one fixed step, records the intensities of both lights as their full strengths and works out the
 * height range. From then on fixedUpdate scales both by dayShare, until levelWin stops it and
 * leaves the lights as they stand.
 */
#include "camera/ClassLightControlManager.h"

#include <algorithm>

#include "camera/ClassCamera.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassLightControlManager) {
    PX_FIELD(lightLamp);
    PX_FIELD(lightDay);
    PX_FIELD(isWorking);
    PX_OP(activate);
    PX_OP(levelWin);
}

float ClassLightControlManager::dayShare(float h, float low, float high) {
    // An empty range would divide by zero, so it becomes a plain step at high. Otherwise the share
    // is linear: for 105 to 355, a height of 230 gives 125 / 250 = 0.5.
    if (!(high > low))
        return h >= high ? 1.0f : 0.0f;
    return (std::clamp(h, low, high) - low) / (high - low);
}

void ClassLightControlManager::activate() {
    if (object()->activeInHierarchy())
        startRoutine(startDay());
}

void ClassLightControlManager::levelWin() {
    isWorking = false;
}

px::Routine ClassLightControlManager::startDay() {
    co_await px::nextFixedStep();
    isWorking = true;
    px::Light* day = lightDay.get();
    // A place made from a template cannot name the lamp the game camera carries: the camera's.
    if (!lightLamp)
        if (ClassCamera* camera = ClassCamera::Camera)
            if (px::Object* lampObject = camera->heroLamp.get())
                lightLamp = lampObject->getBehaviour<px::Light>();
    px::Light* lamp = lightLamp.get();
    // Read before the day light is set to 0 below, because fixedUpdate scales these recorded
    // values and not the current ones.
    dayIntensity_ = day ? day->intensity : 0.0f;
    lampIntensity_ = lamp ? lamp->intensity : 0.0f;
    // The track's top in the world: its base plus the height it was built to.
    float top = kAboveTop;
    // A track based at 10 and built to 340 gives a top of 355, so the fade runs from 105 to 355.
    // Without a track the top is just kAboveTop.
    if (ClassComplexManager* complex = ClassComplexManager::ComplexManager)
        if (ClassCreatorTrubsRnd* track = complex->currentTrack.get())
            top += track->object()->position().y + track->needHeight;
    lowY_ = top - kStretch;
    highY_ = top;
    if (day) {
        day->setEnabled(true);
        day->object()->setActive(true);
        day->intensity = 0.0f;
    }
    if (lamp) {
        lamp->setEnabled(true);
        lamp->object()->setActive(true);
    }
}

void ClassLightControlManager::fixedUpdate() {
    if (!isWorking)
        return;
    const ClassCamera* camera = ClassCamera::Camera;
    if (!camera)
        return;
    const float t = dayShare(camera->object()->position().y, lowY_, highY_);
    // The shares add up to 1: at 0.25 the day light has a quarter of its strength and the lamp
    // three quarters.
    if (px::Light* day = lightDay.get())
        day->intensity = t * dayIntensity_;
    if (px::Light* lamp = lightLamp.get())
        lamp->intensity = (1.0f - t) * lampIntensity_;
}
