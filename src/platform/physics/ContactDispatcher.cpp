/*
 * Delivers queued contact notices to the behaviours on both sides of each contact. run walks
 * events_ in order; each notice goes to side A and then side B, and on each side to the object and
 * then to its holder, if it has one. Callbacks may destroy objects, disable colliders or queue
 * more notices, so events are reached by index and objects by handle, looked up again before each
 * call. One run owns the cursor and the scratch collision, so runs do not nest.
 */
#include "platform/physics/ContactDispatcher.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace px {
namespace {

bool isExit(ContactKind kind) {
    return kind == ContactKind::TriggerExit || kind == ContactKind::CollisionExit;
}

// Relies on the order of ContactKind: the trigger kinds must come first, with TriggerExit as their
// last.
bool isTrigger(ContactKind kind) {
    return kind <= ContactKind::TriggerExit;
}

}  // namespace

void ContactDispatcher::run() {
    // A call from inside a callback returns at once; the outer loop reaches whatever was queued
    // meanwhile.
    if (running_)
        return;
    running_ = true;
    // The destructor empties the queue and lowers the flag even when a callback throws; otherwise
    // later runs would return at once.
    struct Reset {
        ContactDispatcher& d;
        ~Reset() {
            d.events_.clear();
            d.points_.clear();
            d.running_ = false;
        }
    } reset{*this};
    // Index loop: callbacks may queue more notices (a collider disabled in a callback).
    for (cursor_ = 0; cursor_ < events_.size(); ++cursor_) {
        if (events_[cursor_].cancelled)
            continue;
        deliver(cursor_, true);
        deliver(cursor_, false);
    }
}

// True means that at least one enter notice of the pair was dropped before anyone received it.
bool ContactDispatcher::cancelPending(uint64_t pair) {
    bool enterDropped = false;
    // During a run the notice at cursor_ is already being delivered and still reaches both sides.
    // With cursor_ at 4, cancelling starts at 5.
    for (size_t i = running_ ? cursor_ + 1 : 0; i < events_.size(); ++i) {
        ContactEvent& e = events_[i];
        if (e.pair != pair || e.cancelled)
            continue;
        e.cancelled = true;
        if (e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::CollisionEnter)
            enterDropped = true;
    }
    return enterDropped;
}

// Clears the raw pointers that colliderOf falls back on for exit notices, so none outlives the
// collider.
void ContactDispatcher::forget(const Collider& collider) {
    for (ContactEvent& e : events_) {
        if (e.a.collider == &collider)
            e.a.collider = nullptr;
        if (e.b.collider == &collider)
            e.b.collider = nullptr;
    }
}

void ContactDispatcher::deliver(size_t index, bool sideA) {
    // Copies: the queue may grow (and move) during the calls.
    const ContactSide self = sideA ? events_[index].a : events_[index].b;
    deliverTo(self.objectId, index, sideA);
    if (self.holderId)
        deliverTo(self.holderId, index, sideA);
}

void ContactDispatcher::deliverTo(HandleId objectId, size_t index, bool sideA) {
    for (size_t i = 0;; ++i) {
        // Looked up again before every call: the previous call may have destroyed it.
        auto* object = static_cast<Object*>(world_.resolve(objectId));
        // The size is read anew each round, since a callback may add or remove behaviours.
        if (!object || !receives(*object) || i >= object->behaviours().size())
            return;
        Behaviour* behaviour = object->behaviours()[i].get();
        if (!behaviour->isActiveAndEnabled())
            continue;
        // The other collider may vanish between two calls. If the first behaviour destroys it
        // during an enter notice, the remaining behaviours of this object hear nothing.
        Collider* other = colliderOf(events_[index], !sideA);
        if (!other)
            return;
        call(*behaviour, events_[index].kind, *other, index, sideA);
    }
}

bool ContactDispatcher::receives(const Object& object) const {
    if (!object.activeInHierarchy())
        return false;
    // While a subtree is being destroyed its lower objects are not yet marked: they are going.
    for (const Object* at = object.parent(); at; at = at->parent())
        if (at->isDestroyed())
            return false;
    return true;
}

// The handle decides while it resolves. Only an exit notice may fall back on the stored pointer,
// because it can concern a collider whose handle is already dead; forget nulls that pointer in
// time.
Collider* ContactDispatcher::colliderOf(const ContactEvent& event, bool sideA) const {
    const ContactSide& side = sideA ? event.a : event.b;
    if (auto* alive = static_cast<Behaviour*>(world_.resolve(side.colliderId)))
        return static_cast<Collider*>(alive);
    return isExit(event.kind) ? side.collider : nullptr;
}

const Collision& ContactDispatcher::collisionFor(size_t index, bool sideA) {
    const ContactEvent& e = events_[index];
    const ContactSide& self = sideA ? e.a : e.b;
    const ContactSide& other = sideA ? e.b : e.a;
    // One object is reused for all notices so that its contact list keeps its memory; the next
    // call overwrites what this one returned.
    Collision& c = scratch_;
    c.collider = colliderOf(e, !sideA);
    c.object = c.collider ? c.collider->object() : nullptr;
    c.rigidbody =
        static_cast<Rigidbody*>(static_cast<Behaviour*>(world_.resolve(other.rigidbodyId)));
    c.thisCollider = colliderOf(e, sideA);
    // Each side sees its own sign: speeds of 3 for A and 1 for B along an axis give A 2 and B -2.
    c.relativeVelocity = self.velocity - other.velocity;
    c.contacts.clear();
    for (uint32_t p = 0; p < e.pointCount; ++p) {
        // A notice owns a run of points_: firstPoint 10 with pointCount 3 covers entries 10 to 12.
        const EventPoint& point = points_[e.firstPoint + p];
        // The normal is stored as side A sees it, so (0, 1, 0) reaches side B as (0, -1, 0).
        c.contacts.push_back(ContactPoint{point.point, sideA ? point.normal : -point.normal,
                                          point.separation, c.thisCollider, c.collider});
    }
    return c;
}

// kind is passed by value, so the tests after a callback still hold when events_ has grown and
// moved.
void ContactDispatcher::call(Behaviour& behaviour, ContactKind kind, Collider& other, size_t index,
                             bool sideA) {
    if (isTrigger(kind)) {
        if (kind == ContactKind::TriggerEnter)
            behaviour.onTriggerEnter(other);
        if (kind == ContactKind::TriggerStay)
            behaviour.onTriggerStay(other);
        if (kind == ContactKind::TriggerExit)
            behaviour.onTriggerExit(other);
        return;
    }
    // Built again for each behaviour, because an earlier callback may have destroyed the body or
    // collider it names.
    const Collision& collision = collisionFor(index, sideA);
    if (kind == ContactKind::CollisionEnter)
        behaviour.onCollisionEnter(collision);
    if (kind == ContactKind::CollisionStay)
        behaviour.onCollisionStay(collision);
    if (kind == ContactKind::CollisionExit)
        behaviour.onCollisionExit(collision);
}

}  // namespace px
