/*
 * Publishes itself on awake and sets the main light to a fixed day or night intensity on request.
 */
#include "camera/ClassLightController.h"

#include "platform/scene/Object.h"

ClassLightController* ClassLightController::LightController = nullptr;

PX_REGISTER(ClassLightController) {
    PX_FIELD(lightMain);
    PX_FIELD(lightTransform);
    PX_OP(setDay);
    PX_OP(setNight);
}

void ClassLightController::awake() {
    LightController = this;
    // Handles named by scene data are kept; only empty ones fall back to this object. If no light
    // is found either, setDay and setNight do nothing.
    if (!lightMain)
        lightMain = getBehaviour<px::Light>();
    if (!lightTransform)
        lightTransform = object()->handle();
}

void ClassLightController::onDestroy() {
    if (LightController == this)
        LightController = nullptr;
}

void ClassLightController::setDay() {
    if (px::Light* l = light())
        l->intensity = kDayIntensity;
}

void ClassLightController::setNight() {
    if (px::Light* l = light())
        l->intensity = kNightIntensity;
}
