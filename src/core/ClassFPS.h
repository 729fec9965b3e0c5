#pragma once
#include "platform/scene/Behaviour.h"

namespace px {
class Text;
}

// The frame-rate counter of developers (static Fps), shown while the stored switch is on and
// kept across scenes: the smoothed frame rate, the number of event names on the bus, and the
// screen's size with the device rating.
class ClassFPS : public px::Behaviour {
    PX_BEHAVIOUR(ClassFPS, px::Behaviour)
public:
    static constexpr float kSmoothing = 0.1f;
    static ClassFPS* Fps;

    float deltaTime = 0.0f;
    px::Handle<px::Text> textFPS;
    px::Handle<px::Text> textCount;
    px::Handle<px::Text> textScreenSize;

    // The counter, made from the template "templates/ui/fps" when there is none.
    static ClassFPS* GetI();
    void init() {}
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    // One frame of the smoothing; returns the frame rate to show.
    int smooth(float unscaledFrameTime);
};
