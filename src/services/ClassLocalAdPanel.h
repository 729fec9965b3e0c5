#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {
class Text;
class UIImage;
}  // namespace px

// The full-screen stand-in of an advert: a title, a countdown to the reward and a close button.
// Closing before the countdown ends gives no reward.
class ClassLocalAdPanel : public px::Behaviour {
    PX_BEHAVIOUR(ClassLocalAdPanel, px::Behaviour)
public:
    px::Handle<px::Text> textCountdown;
    px::Handle<px::UIImage> progressLine;
    bool isCloseRequested = false;

    // Bound to the close button.
    void pressClose();
    void showProgress(float showSeconds, float watchedSeconds, bool isRewarded);
};
