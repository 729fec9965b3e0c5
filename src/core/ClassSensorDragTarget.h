#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassHousesController;

// The house selector's drag area: a vertical drag moves the target object along the world Z
// axis, within [minZMove, maxZMove]; after the finger lifts the target coasts on, its speed
// shrinking by k_SpeedSlowDown every frame. While the selector locks its controls the target
// stays put, but the selector still hears how far the finger went.
class ClassSensorDragTarget : public px::Behaviour {
    PX_BEHAVIOUR(ClassSensorDragTarget, px::Behaviour)
public:
    std::string ON_DRAG = "ON_DRAG";
    std::string ON_TOUCH = "ON_TOUCH";  // kept for scene data; nothing posts it
    px::Handle<px::Object> targetDrag;
    float k_SpeedDrag = -0.03f;     // world units of Z per pixel of vertical drag
    float k_SpeedSlowDown = 0.93f;  // coasting speed kept from one frame to the next
    float minZMove = 0.0f;
    float maxZMove = 500.0f;
    glm::vec3 curDeltaDrag{0.0f};  // the last step; y holds the step in Z
    float downPosY = 0.0f;
    bool isEndDrag = false;  // coasting
    float distMove = 0.0f;   // pixels (vertical) from the press; 0 when not dragging
    px::Handle<ClassHousesController> houseManager;

    void onPointerDown(const px::PointerEvent& e) override;
    void onBeginDrag(const px::PointerEvent& e) override;
    void onDrag(const px::PointerEvent& e) override;
    void onEndDrag(const px::PointerEvent& e) override;
    void update() override;
    // Moves the target by addZ along world Z, kept inside the bounds, unless the selector locks.
    void moveZ(float addZ);
};
