#pragma once
#include "platform/render/Light.h"
#include "platform/scene/Behaviour.h"

// The main light of the level scene (static LightController). The skins blend its strength;
// set pieces switch it between the night and the day of a lit house.
class ClassLightController : public px::Behaviour {
    PX_BEHAVIOUR(ClassLightController, px::Behaviour)
public:
    static constexpr float kDayIntensity = 1.2f;
    static constexpr float kNightIntensity = 0.9f;
    static ClassLightController* LightController;

    px::Handle<px::Light> lightMain;  // its own object's light unless scene data names one
    px::Handle<px::Object> lightTransform;

    void awake() override;
    void onDestroy() override;
    void setDay();
    void setNight();
    px::Light* light() const { return lightMain.get(); }
};
