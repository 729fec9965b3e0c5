#pragma once

#include "platform/scene/Behaviour.h"

namespace px {
class Light;
}

// Open-air places: the higher the camera climbs over the last stretch of the track, the more
// the daylight takes over from the hero's lamp.
class ClassLightControlManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassLightControlManager, px::Behaviour)
public:
    // The stretch below the track's top over which the day comes.
    static constexpr float kDayStretch = 250.0f;
    static constexpr float kTopAbove = 5.0f;

    px::Handle<px::Light> lightLamp;
    px::Handle<px::Light> lightDay;
    bool isWorking = false;

    void activate();
    void fixedUpdate() override;
    void levelWin(px::Behaviour* e);

private:
    px::Routine startDay();
    float dayStrength_ = 1.0f;
    float lampStrength_ = 1.0f;
    float low_ = 0.0f;
    float high_ = 1.0f;
};
