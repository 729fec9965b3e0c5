#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {
class Button;
}

// The continue offer's show scene: before the offer opens it fills the wallet and says whether
// the offer was seen before, and it can press the advert button some fixed steps in, so every
// path of the offer can be looked at in a headless run.
class ClassContinueDemo : public px::Behaviour {
    PX_BEHAVIOUR(ClassContinueDemo, px::Behaviour)
public:
    int starsInWallet = 25;
    bool isOfferSeenBefore = true;
    px::Handle<px::Button> buttonToPress;
    int pressAfterSteps = 0;  // 0: nothing is pressed

    void awake() override;
    void start() override;

private:
    void pressButton();
};
