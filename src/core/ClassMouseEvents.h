#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

// A tap sensor on one UI element: a press posts its EVENT_TAP_DOWN name, a release its
// EVENT_TAP_UP name (scene data may give an element names of its own). It keeps no state.
class ClassMouseEvents : public px::Behaviour {
    PX_BEHAVIOUR(ClassMouseEvents, px::Behaviour)
public:
    std::string EVENT_TAP_DOWN = "EVENT_TAP_DOWN";
    std::string EVENT_TAP_UP = "EVENT_TAP_UP";

    void onPointerDown(const px::PointerEvent& e) override;
    void onPointerUp(const px::PointerEvent& e) override;
};
