#pragma once

#include "platform/scene/Behaviour.h"

namespace px {
class Light;
}

// The scene's main light between night and day. The won house and the lit roof turn it to day.
class ClassLightController : public px::Behaviour {
    PX_BEHAVIOUR(ClassLightController, px::Behaviour)
public:
    static constexpr float kDayIntensity = 1.2f;
    static constexpr float kNightIntensity = 0.9f;
    static ClassLightController* LightController;

    px::Handle<px::Light> lightMain;
    px::Handle<px::Object> lightTransform;

    void awake() override;
    void onDestroy() override;
    void setDay();
    void setNight();
};
