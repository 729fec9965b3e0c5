#include "camera/ClassLightControlManager.h"

#include <algorithm>

#include "camera/ClassCamera.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "platform/render/Light.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

PX_REGISTER(ClassLightControlManager) {
    PX_FIELD(lightLamp);
    PX_FIELD(lightDay);
    PX_FIELD(isWorking);
    PX_OP(activate);
}

void ClassLightControlManager::activate() {
    if (object()->activeInHierarchy())
        startRoutine(startDay());
}

px::Routine ClassLightControlManager::startDay() {
    co_await px::nextFixedStep();
    isWorking = true;
    px::Light* day = lightDay.get();
    px::Light* lamp = lightLamp.get();
    dayStrength_ = day ? day->intensity : 0.0f;
    lampStrength_ = lamp ? lamp->intensity : 0.0f;
    const ClassComplexManager* column = ClassComplexManager::ComplexManager;
    const ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    high_ = (track ? track->needHeight : 0.0f) + kTopAbove;
    low_ = high_ - kDayStretch;
    if (day) {
        day->object()->setActive(true);
        day->intensity = 0.0f;
    }
    if (lamp)
        lamp->object()->setActive(true);
}

void ClassLightControlManager::fixedUpdate() {
    if (!isWorking || !ClassCamera::Camera)
        return;
    const float h = std::clamp(ClassCamera::Camera->object()->position().y, low_, high_);
    const float t = (h - low_) / (high_ - low_);
    if (px::Light* day = lightDay.get())
        day->intensity = t * dayStrength_;
    if (px::Light* lamp = lightLamp.get())
        lamp->intensity = (1.0f - t) * lampStrength_;
}

void ClassLightControlManager::levelWin(px::Behaviour*) {
    isWorking = false;
}
