#pragma once
#include "platform/scene/Behaviour.h"

// Signs the player in to the game services at start-up, silently, once he has signed in before.
class ClassGooglePlay : public px::Behaviour {
    PX_BEHAVIOUR(ClassGooglePlay, px::Behaviour)
public:
    void start() override;

private:
    void authenticate();
};
