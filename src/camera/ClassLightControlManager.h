#pragma once
#include "platform/render/Light.h"
#include "platform/scene/Behaviour.h"

// For places that end in the open: over the last stretch of the climb the hero's lamp fades
// out and the day light fades in, by the camera's height.
class ClassLightControlManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassLightControlManager, px::Behaviour)
public:
    static constexpr float kStretch = 250.0f;  // the climb over which the day comes
    static constexpr float kAboveTop = 5.0f;   // full day a little above the track's top

    // The hero's lamp; when the data names none, the one the game camera carries.
    px::Handle<px::Light> lightLamp;
    px::Handle<px::Light> lightDay;
    bool isWorking = false;

    void activate();
    void levelWin();
    void fixedUpdate() override;
    // The share of daylight (0..1) for a camera at height h in the range (low, high).
    static float dayShare(float h, float low, float high);

private:
    px::Routine startDay();
    float lowY_ = 0.0f;
    float highY_ = 0.0f;
    float dayIntensity_ = 0.0f;
    float lampIntensity_ = 0.0f;
};
