/*
 * Turns raw pointer positions into callbacks on the object that was under the press. press picks
 * the object and stores a handle to it, move works on that handle, and release and cancel both end
 * the press through finish. The handle is resolved again after callbacks, since they may destroy
 * the object. Without a press, move and finish do nothing.
 */
#include "platform/ui/PointerRouter.h"

#include <glm/geometric.hpp>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace px {

void PointerRouter::deliver(Object* target, Hook hook, const PointerEvent& event) {
    if (!target || !target->isAlive() || !target->activeInHierarchy())
        return;
    // A callback may add, remove or destroy behaviours: walk handles taken beforehand.
    std::vector<Handle<Behaviour>> receivers;
    for (const auto& b : target->behaviours())
        receivers.emplace_back(b.get());
    for (const Handle<Behaviour>& h : receivers) {
        Behaviour* b = h.get();
        if (b && b->isActiveAndEnabled())
            (b->*hook)(event);
    }
}

void PointerRouter::press(const glm::vec2& position) {
    // One finger: a press while one is held (its release was lost) ends the old one first.
    if (pressing_)
        cancel(position);
    pressing_ = true;
    dragging_ = false;
    pressPosition_ = lastDragPosition_ = position;
    Object* target = picker_ ? picker_(position) : nullptr;
    pressed_ = Handle<Object>(target);
    deliver(target, &Behaviour::onPointerDown, {position, {0, 0}});
}

void PointerRouter::move(const glm::vec2& position) {
    if (!pressing_)
        return;
    Object* target = pressed_.get();
    if (!dragging_) {
        // A distance equal to the threshold already begins a drag: with the default 10, a move
        // from (0, 0) to (6, 8) does.
        if (glm::distance(position, pressPosition_) < dragThreshold)
            return;
        dragging_ = true;
        deliver(target, &Behaviour::onBeginDrag, {position, position - lastDragPosition_});
        // onBeginDrag may have destroyed the object, so the raw pointer is taken again.
        target = pressed_.get();
    }
    PointerEvent step{position, position - lastDragPosition_};
    lastDragPosition_ = position;
    deliver(target, &Behaviour::onDrag, step);
}

void PointerRouter::release(const glm::vec2& position) {
    finish(position, true);
}

void PointerRouter::cancel(const glm::vec2& position) {
    finish(position, false);
}

void PointerRouter::finish(const glm::vec2& position, bool allowClick) {
    if (!pressing_)
        return;
    // The state is cleared before any callback runs, so a callback that calls cancel finds no
    // press to end, and one that calls press starts a fresh one.
    pressing_ = false;
    bool wasDragging = dragging_;
    dragging_ = false;
    Object* target = pressed_.get();
    pressed_.reset();
    if (!target)
        return;
    Handle<Object> handle(target);
    deliver(target, &Behaviour::onPointerUp, {position, {0, 0}});
    if (allowClick && !wasDragging && handle.get() && picker_ && picker_(position) == handle.get())
        deliver(handle.get(), &Behaviour::onPointerClick, {position, {0, 0}});
    if (wasDragging)
        deliver(handle.get(), &Behaviour::onEndDrag, {position, {0, 0}});
}

}  // namespace px
