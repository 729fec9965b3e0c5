#pragma once
// Internal to the physics module.
#include <cstdint>
#include <vector>

#include "platform/physics/ContactEvent.h"

class btCollisionDispatcher;
class btCollisionObject;

namespace px {

class ContactDispatcher;
class LayerMatrix;
struct ColliderRecord;

// Knows which pairs of colliders touch. After each step it reads Bullet's contact manifolds,
// compares the pairs with those of the step before and queues the notices: enter once, stay every
// step the pair touches (the first step included), exit once.
class ContactTracker {
public:
    // Points further apart than this do not count as touching (a contact offset).
    static constexpr float kContactOffset = 0.01f;

    void collect(btCollisionDispatcher& bullet, const LayerMatrix& layers, ContactDispatcher& out);
    // The collider leaves the simulation: every pair it is in ends now.
    void removeCollider(const ColliderRecord& collider, ContactDispatcher& out);
    size_t pairCount() const { return pairs_.size(); }

    // The collider a contact point of a collision object refers to (a body: its child shape).
    static ColliderRecord* colliderOf(const btCollisionObject* object, int childIndex);
    static ContactSide sideOf(const ColliderRecord& collider);

private:
    struct Pair {
        uint64_t key = 0;  // the two serials, the lower one first
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        bool trigger = false;
    };
    struct Touch {
        Pair pair;
        EventPoint point;
    };

    void readManifolds(btCollisionDispatcher& bullet, const LayerMatrix& layers);
    void queue(ContactKind kind, const Pair& pair, ContactDispatcher& out, size_t firstTouch,
               size_t touchCount);

    std::vector<Pair> pairs_;  // touching after the last step, sorted by key
    std::vector<Pair> next_;
    std::vector<Touch> touches_;
    std::vector<size_t> firstTouch_;  // per pair of next_: where its points start in touches_
};

}  // namespace px
