/*
 * Turns vertical drags into Z steps of a target and lets the last step fade out after release.
 * onDrag stores the step in curDeltaDrag, and once onEndDrag sets isEndDrag, update goes on
 * applying it. Both go through moveZ, which applies the lock and the bounds.
 */
#include "core/ClassSensorDragTarget.h"

#include <algorithm>
#include <cmath>

#include "core/NotificationCenter.h"
#include "platform/scene/Object.h"
#include "ui/ClassHousesController.h"

PX_REGISTER(ClassSensorDragTarget) {
    PX_FIELD(ON_DRAG);
    PX_FIELD(ON_TOUCH);
    PX_FIELD(targetDrag);
    PX_FIELD(k_SpeedDrag);
    PX_FIELD(k_SpeedSlowDown);
    PX_FIELD(minZMove);
    PX_FIELD(maxZMove);
    PX_FIELD(curDeltaDrag);
    PX_FIELD(downPosY);
    PX_FIELD(isEndDrag);
    PX_FIELD(distMove);
    PX_FIELD(houseManager);
}

void ClassSensorDragTarget::onPointerDown(const px::PointerEvent& e) {
    distMove = 0;
    downPosY = e.position.y;
    if (ClassHousesController* selector = houseManager.get())
        selector->clearDist();
}

void ClassSensorDragTarget::onBeginDrag(const px::PointerEvent&) {
    isEndDrag = false;
}

void ClassSensorDragTarget::onDrag(const px::PointerEvent& e) {
    // At -0.03 a drag of 10 pixels in y becomes a Z step of -0.3.
    curDeltaDrag = glm::vec3(e.delta.x * k_SpeedDrag, e.delta.y * k_SpeedDrag, 0.0f);
    moveZ(curDeltaDrag.y);
    // Distance from the press, not path length: 50 pixels up and back again gives 0.
    distMove = std::abs(downPosY - e.position.y);
    if (ClassHousesController* selector = houseManager.get())
        selector->mouseDraging(distMove);
    NotificationCenter::GetI()->postNotification(ON_DRAG, this);
}

void ClassSensorDragTarget::onEndDrag(const px::PointerEvent&) {
    distMove = 0;
    isEndDrag = true;
}

void ClassSensorDragTarget::update() {
    if (!isEndDrag)
        return;
    // A last step of 1 coasts 0.93, then about 0.86, and so on, some 13 units in all unless a
    // bound stops it.
    curDeltaDrag *= k_SpeedSlowDown;
    moveZ(curDeltaDrag.y);
}

void ClassSensorDragTarget::moveZ(float addZ) {
    ClassHousesController* selector = houseManager.get();
    if (selector && selector->isLockControl)
        return;
    px::Object* target = targetDrag.get();
    if (!target)
        return;
    // Bounds written the wrong way round still mean the range between them.
    float low = std::min(minZMove, maxZMove);
    float high = std::max(minZMove, maxZMove);
    glm::vec3 position = target->position();
    // std::clamp is undefined when its lower bound exceeds the upper, hence the sorted pair.
    position.z = std::clamp(position.z + addZ, low, high);
    target->setPosition(position);
}
