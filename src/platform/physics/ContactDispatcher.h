#pragma once
// Internal to the physics module.
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/ContactEvent.h"

namespace px {

class Behaviour;
class Collider;
class Object;
class World;

// Queues contact notices and delivers them to the behaviours of both sides: those on each
// collider's object and on the object holding its body. Delivery checks every receiver just
// before its call, so a behaviour or an object destroyed by an earlier callback is not called
// again; notices queued by callbacks are delivered in the same run.
class ContactDispatcher {
public:
    explicit ContactDispatcher(World& world) : world_(world) {}

    void push(const ContactEvent& event) { events_.push_back(event); }
    uint32_t pointCount() const { return uint32_t(points_.size()); }
    void addPoint(const EventPoint& point) { points_.push_back(point); }
    bool pending() const { return !events_.empty(); }

    // Delivers the queued notices; does nothing when a run is already under way (it will pick up
    // the new notices itself).
    void run();
    bool running() const { return running_; }
    // The collider's memory is about to go: queued notices stop pointing at it.
    void forget(const Collider& collider);
    // A pair ends before all its notices were delivered: the undelivered ones are dropped.
    // True when its enter was among them (nobody heard of the pair, so no exit is owed).
    bool cancelPending(uint64_t pair);

private:
    void deliver(size_t index, bool sideA);
    void deliverTo(HandleId objectId, size_t index, bool sideA);
    bool receives(const Object& object) const;
    // The collider of one side, or null once it is gone (an exit may still name a collider that
    // is being destroyed; its memory lives until the end of the frame).
    Collider* colliderOf(const ContactEvent& event, bool sideA) const;
    const Collision& collisionFor(size_t index, bool sideA);
    void call(Behaviour& behaviour, ContactKind kind, Collider& other, size_t index, bool sideA);

    World& world_;
    std::vector<ContactEvent> events_;
    std::vector<EventPoint> points_;
    Collision scratch_;
    bool running_ = false;
    size_t cursor_ = 0;  // the notice being delivered
};

}  // namespace px
