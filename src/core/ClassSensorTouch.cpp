/*
 * Reports taps from two sources, pointer callbacks and polled finger keys, under the same two
 * event names. update polls the keys each frame, while the pointer handlers run on their own
 * events. Both sources write isMouseDown, but only pointer events change mousePos and pointerPos.
 */
#include "core/ClassSensorTouch.h"

#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/input/Input.h"

const std::string ClassSensorTouch::EVENT_TAP_DOWN = "EVENT_TAP_DOWN";
const std::string ClassSensorTouch::EVENT_TAP_UP = "EVENT_TAP_UP";

PX_REGISTER(ClassSensorTouch) {
    PX_FIELD(isMouseDown);
    PX_FIELD(mousePos);
}

void ClassSensorTouch::update() {
    px::Input* input = px::Input::current();
    if (!input)
        return;
    if (FingerKeyWentDown(*input)) {
        // Set before the post, so a listener called from it finds the new state in the sensor.
        isMouseDown = true;
        NotificationCenter::GetI()->postNotification(EVENT_TAP_DOWN, this);
        return;
    }
    if (FingerKeyWentUp(*input)) {
        isMouseDown = false;
        NotificationCenter::GetI()->postNotification(EVENT_TAP_UP, this);
    }
}

bool ClassSensorTouch::FingerKeyWentDown(const px::Input& input) {
    // The chosen key may itself be space; both tests then ask about the same key and the press
    // still counts once.
    return input.keyWentDown("space") || input.keyWentDown(ClassSharePrefs::FingerKey());
}

// Up when no finger key is held any more.
bool ClassSensorTouch::FingerKeyWentUp(const px::Input& input) {
    const std::string chosen = ClassSharePrefs::FingerKey();
    // With space and the chosen key both held, letting go of one reports nothing; letting go of
    // the second does.
    return (input.keyWentUp("space") || input.keyWentUp(chosen)) && !FingerKeyHeld(input);
}

bool ClassSensorTouch::FingerKeyHeld(const px::Input& input) {
    return input.keyHeld("space") || input.keyHeld(ClassSharePrefs::FingerKey());
}

void ClassSensorTouch::onPointerDown(const px::PointerEvent& e) {
    mousePos = e.position;
    pointerPos = e.position;
    isMouseDown = true;
    NotificationCenter::GetI()->postNotification(EVENT_TAP_DOWN, this);
}

void ClassSensorTouch::onPointerUp(const px::PointerEvent& e) {
    isMouseDown = false;
    mousePos = e.position;
    pointerPos = e.position;
    NotificationCenter::GetI()->postNotification(EVENT_TAP_UP, this);
}

void ClassSensorTouch::onBeginDrag(const px::PointerEvent& e) {
    // mousePos keeps the place of the press during a drag; only pointerPos follows the finger.
    pointerPos = e.position;
}

void ClassSensorTouch::onDrag(const px::PointerEvent& e) {
    pointerPos = e.position;
}
