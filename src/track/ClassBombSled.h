#pragma once
#include "platform/scene/Behaviour.h"

// The scorch mark a bomb leaves on a concrete pipe: after kStepsBeforeFade fixed steps it fades
// out over kFadeSeconds and goes.
class ClassBombSled : public px::Behaviour {
    PX_BEHAVIOUR(ClassBombSled, px::Behaviour)
public:
    static constexpr int kStepsBeforeFade = 100;
    static constexpr float kFadeSeconds = 2.0f;
    int countSteps = 0;

    void fixedUpdate() override;
    void onFaded();

private:
    void startFade();
};
