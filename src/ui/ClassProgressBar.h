#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Handle.h"

namespace px {
class UIImage;
}

// The countdown bar of an offer: it fills by speedScroll percent every fixed step and calls back
// once when full. A finger held on it runs it four times as fast.
class ClassProgressBar : public px::Behaviour {
    PX_BEHAVIOUR(ClassProgressBar, px::Behaviour)
public:
    using callback = px::Callback;
    static constexpr float kHoldSpeedUp = 4.0f;

    px::Handle<px::UIImage> progressLine;
    float speedScroll = 1.0f;
    float currentValue = 0.0f;
    callback action;

    void startScroll_0_100(callback action_);
    void stopScroll();
    void onPointerDown(const px::PointerEvent& e) override;
    void onPointerUp(const px::PointerEvent& e) override;

private:
    px::Routine scroll();
    bool isHeld_ = false;
};
