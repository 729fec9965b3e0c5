#pragma once
#include <glm/glm.hpp>

namespace px {

// The shape of a collider in its object's local space, before the object's scale.
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule, Cylinder };
    Kind kind = Kind::Box;
    glm::vec3 size{1.0f};  // Box: the full size along each axis
    float radius = 0.5f;   // Sphere, Capsule, Cylinder
    float height = 1.0f;   // Capsule (caps included), Cylinder: the full height
    int axis = 1;          // Capsule: 0 along X, 1 along Y, 2 along Z; a cylinder stands along Y
};

}  // namespace px
