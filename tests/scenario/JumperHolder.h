#pragma once
#include "platform/scene/Behaviour.h"

// Holds the hand-over back when the hero reaches a jumper, as the level scene does while it
// shows its win panel.
class JumperHolder : public px::Behaviour {
    PX_BEHAVIOUR(JumperHolder, px::Behaviour)
public:
    void listen();
    void HERO_TOUCH_JUMPER(px::Behaviour* sender);
};
