#pragma once
#include <glm/glm.hpp>

namespace px {

class Collider;

// One point of a contact, seen from the collider that receives the notice.
struct ContactPoint {
    glm::vec3 point{0.0f};   // in world space, between the two surfaces
    glm::vec3 normal{0.0f};  // from the other collider towards this one
    float separation = 0;    // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace px
