#pragma once
#include "platform/scene/Behaviour.h"

// A panel face that takes presses and does nothing with them, so a tap on it reaches nothing
// behind it.
class ClassVisualLevelPanel : public px::Behaviour {
    PX_BEHAVIOUR(ClassVisualLevelPanel, px::Behaviour)
public:
    void onPointerDown(const px::PointerEvent& e) override;
};
