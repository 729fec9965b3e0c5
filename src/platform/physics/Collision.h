#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/ContactPoint.h"

namespace px {

class Collider;
class Object;
class Rigidbody;

// A collision notice, seen from the behaviour that receives it: everything here describes the
// other side. The pointers are valid during the call only; keep handles, not these.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Object* object = nullptr;        // its object
    Rigidbody* rigidbody = nullptr;  // the body it belongs to, or null for a static collider
    Collider* thisCollider = nullptr;
    // This side's velocity minus the other's at the moment of the notice.
    glm::vec3 relativeVelocity{0.0f};
    // Empty in an exit notice.
    std::vector<ContactPoint> contacts;
};

}  // namespace px
