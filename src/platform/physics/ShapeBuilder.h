#pragma once
// Internal to the physics module.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <glm/glm.hpp>
#include <memory>

#include "platform/physics/ShapeDesc.h"

namespace px {

// Makes the Bullet shape of a collider at a scale (the absolute scale of its object).
class ShapeBuilder {
public:
    static std::unique_ptr<btCollisionShape> make(const ShapeDesc& desc, const glm::vec3& scale);
    // The smallest extent a shape is given: a zero size would make a degenerate shape.
    static constexpr float kMinExtent = 1e-3f;
};

}  // namespace px
