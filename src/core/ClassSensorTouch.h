#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "platform/scene/Behaviour.h"

namespace px {
class Input;
}

// The full-screen touch area: every press on it posts "EVENT_TAP_DOWN" and every release
// "EVENT_TAP_UP" on the bus, with the sensor as argument; the finger keys do the same. Nothing
// is debounced or counted.
class ClassSensorTouch : public px::Behaviour {
    PX_BEHAVIOUR(ClassSensorTouch, px::Behaviour)
public:
    static const std::string EVENT_TAP_DOWN;
    static const std::string EVENT_TAP_UP;

    bool isMouseDown = false;
    glm::vec2 mousePos{0.0f};    // play-area pixels of the last press or release
    glm::vec2 pointerPos{0.0f};  // where the finger is now: the press, the drag, the release

    // The finger keys: the space bar (a gamepad's A button comes as space) and the key the
    // player chose in the settings. When one goes down and up within one frame only the press
    // is posted.
    void update() override;
    static bool FingerKeyWentDown(const px::Input& input);
    static bool FingerKeyWentUp(const px::Input& input);
    static bool FingerKeyHeld(const px::Input& input);
    void onPointerDown(const px::PointerEvent& e) override;
    void onPointerUp(const px::PointerEvent& e) override;
    void onBeginDrag(const px::PointerEvent& e) override;
    void onDrag(const px::PointerEvent& e) override;
};
