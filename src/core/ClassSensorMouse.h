#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

// A drag sensor on one UI element: each pointer callback posts the event of its name, with the
// sensor as argument.
class ClassSensorMouse : public px::Behaviour {
    PX_BEHAVIOUR(ClassSensorMouse, px::Behaviour)
public:
    static const std::string ON_DOWN;
    static const std::string ON_UP;
    static const std::string ON_BEGIN_DRAG;
    static const std::string ON_DRAG;
    static const std::string ON_END_DRAG;

    void onPointerDown(const px::PointerEvent& e) override;
    void onPointerUp(const px::PointerEvent& e) override;
    void onBeginDrag(const px::PointerEvent& e) override;
    void onDrag(const px::PointerEvent& e) override;
    void onEndDrag(const px::PointerEvent& e) override;
};
