#pragma once
#include "platform/scene/Behaviour.h"

namespace px {
class Text;
}

// A grab counter of the training kept in the store: each closing of the hero's hands is a step.
class ClassStepsController : public px::Behaviour {
    PX_BEHAVIOUR(ClassStepsController, px::Behaviour)
public:
    px::Handle<px::Text> textSteps;
    int steps = 0;

    void activate(int house);
    void saveSteps();
    void onDestroy() override;
    void HERO_CLOSE_HANDS(px::Behaviour* arg);

private:
    void showSteps();
    bool isSubscribed_ = false;
};
