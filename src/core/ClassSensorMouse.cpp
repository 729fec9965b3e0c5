/*
 * Relays pointer callbacks to the notification bus and keeps no state. The event names are shared
 * by all sensors of this class, so a listener can tell them apart only by the sensor passed along.
 * Positions and deltas are not forwarded.
 */
#include "core/ClassSensorMouse.h"

#include "core/NotificationCenter.h"

const std::string ClassSensorMouse::ON_DOWN = "ON_DOWN";
const std::string ClassSensorMouse::ON_UP = "ON_UP";
const std::string ClassSensorMouse::ON_BEGIN_DRAG = "ON_BEGIN_DRAG";
const std::string ClassSensorMouse::ON_DRAG = "ON_DRAG";
const std::string ClassSensorMouse::ON_END_DRAG = "ON_END_DRAG";

// Registers no fields, since the names are static constants and the class adds no data per object.
PX_REGISTER(ClassSensorMouse) {}

void ClassSensorMouse::onPointerDown(const px::PointerEvent&) {
    NotificationCenter::GetI()->postNotification(ON_DOWN, this);
}

void ClassSensorMouse::onPointerUp(const px::PointerEvent&) {
    NotificationCenter::GetI()->postNotification(ON_UP, this);
}

void ClassSensorMouse::onBeginDrag(const px::PointerEvent&) {
    NotificationCenter::GetI()->postNotification(ON_BEGIN_DRAG, this);
}

void ClassSensorMouse::onDrag(const px::PointerEvent&) {
    NotificationCenter::GetI()->postNotification(ON_DRAG, this);
}

void ClassSensorMouse::onEndDrag(const px::PointerEvent&) {
    NotificationCenter::GetI()->postNotification(ON_END_DRAG, this);
}
