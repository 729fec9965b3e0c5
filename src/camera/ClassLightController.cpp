#include "camera/ClassLightController.h"

#include "platform/render/Light.h"

ClassLightController* ClassLightController::LightController = nullptr;

PX_REGISTER(ClassLightController) {
    PX_FIELD(lightMain);
    PX_FIELD(lightTransform);
    PX_OP(setDay);
    PX_OP(setNight);
}

void ClassLightController::awake() {
    LightController = this;
}

void ClassLightController::onDestroy() {
    if (LightController == this)
        LightController = nullptr;
}

void ClassLightController::setDay() {
    if (px::Light* light = lightMain.get())
        light->intensity = kDayIntensity;
}

void ClassLightController::setNight() {
    if (px::Light* light = lightMain.get())
        light->intensity = kNightIntensity;
}
