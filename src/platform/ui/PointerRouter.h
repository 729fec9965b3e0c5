#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "platform/scene/Handle.h"
#include "platform/scene/PointerEvent.h"

namespace px {

class Object;
class Behaviour;

// One finger's way through the scene, in play-area pixels: the object under a press gets the
// press; the release goes to that object wherever the pointer is then, and a click follows when
// it is still over the object and the press did not turn into a drag. Moving further than the
// drag threshold from the press begins a drag: begin drag, then drag steps, each with the
// movement since the previous step (the first since the press), and end drag after the release.
// Callbacks go to the enabled behaviours of active objects; an object destroyed meanwhile gets
// nothing more.
class PointerRouter {
public:
    // The object under a point (UI first, then the 3-D scene); null over nothing.
    using Picker = std::function<Object*(const glm::vec2& playPixel)>;

    explicit PointerRouter(Picker picker) : picker_(std::move(picker)) {}

    void press(const glm::vec2& position);
    void move(const glm::vec2& position);
    void release(const glm::vec2& position);
    // Ends a press without a click (the window lost the pointer).
    void cancel(const glm::vec2& position);

    bool pressing() const { return pressing_; }
    bool dragging() const { return dragging_; }
    Object* pressedObject() const { return pressed_.get(); }

    // Play-area pixels the pointer must move from the press to begin a drag.
    float dragThreshold = 10.0f;

private:
    using Hook = void (Behaviour::*)(const PointerEvent&);
    static void deliver(Object* target, Hook hook, const PointerEvent& event);
    void finish(const glm::vec2& position, bool allowClick);

    Picker picker_;
    Handle<Object> pressed_;
    glm::vec2 pressPosition_{0};
    glm::vec2 lastDragPosition_{0};
    bool pressing_ = false;
    bool dragging_ = false;
};

}  // namespace px
