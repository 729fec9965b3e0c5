#pragma once
#include <glm/glm.hpp>

namespace px {

class Collider;
class Object;
class Rigidbody;

// What a ray or a sphere cast hit. The pointers are valid until the next physics step.
struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Rigidbody* rigidbody = nullptr;  // null for a static collider
    glm::vec3 point{0.0f};           // the surface point
    glm::vec3 normal{0.0f};          // the surface normal there
    float distance = 0;              // from the origin along the direction
};

}  // namespace px
