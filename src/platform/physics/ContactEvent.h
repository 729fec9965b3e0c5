#pragma once
// Internal to the physics module.
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/scene/Handle.h"

namespace px {

class Collider;
class Rigidbody;

enum class ContactKind : uint8_t {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
};

// One side of a contact as it was when the notice was made. Delivery looks everything up again
// through the handles, so a side destroyed meanwhile is never called.
struct ContactSide {
    Collider* collider = nullptr;  // kept for exit notices of a collider that is going away
    HandleId colliderId;
    HandleId objectId;
    HandleId holderId;  // the object holding its body, when that is another object
    HandleId rigidbodyId;
    glm::vec3 velocity{0.0f};
};

// A point of a collision, seen from side a: the normal points from b towards a.
struct EventPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0;
};

struct ContactEvent {
    ContactKind kind = ContactKind::TriggerEnter;
    uint64_t pair = 0;  // the pair's key (the two colliders' serials)
    bool cancelled = false;
    ContactSide a;
    ContactSide b;
    uint32_t firstPoint = 0;
    uint32_t pointCount = 0;
};

}  // namespace px
