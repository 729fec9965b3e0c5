/*
 * Turns a shape description and a scale into a new Bullet shape that the caller owns. The signs of
 * the scale are dropped, the sizes are multiplied by it, and extent() keeps the results from
 * reaching zero. A kind that matches no case ends as a tiny sphere, so the result is never null.
 */
#include "platform/physics/ShapeBuilder.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"

namespace px {
namespace {

float extent(float value) {
    // The sign is ignored and small values are raised: -2 gives 2, and 0 gives 0.001.
    return std::max(std::fabs(value), ShapeBuilder::kMinExtent);
}

}  // namespace

std::unique_ptr<btCollisionShape> ShapeBuilder::make(const ShapeDesc& desc,
                                                     const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    switch (desc.kind) {
        case ShapeDesc::Kind::Box: {
            glm::vec3 half(extent(desc.size.x * s.x * 0.5f), extent(desc.size.y * s.y * 0.5f),
                           extent(desc.size.z * s.z * 0.5f));
            // Bullet fits the margin of a small box (its rounded edges) to its size itself.
            return std::make_unique<btBoxShape>(toBt(half));
        }
        case ShapeDesc::Kind::Sphere:
            // A Bullet sphere has a single radius, so the largest scale decides: radius 0.5 at
            // scale (1, 2, 3) gives 1.5.
            return std::make_unique<btSphereShape>(extent(desc.radius * std::max({s.x, s.y, s.z})));
        case ShapeDesc::Kind::Capsule: {
            int axis = std::clamp(desc.axis, 0, 2);
            float across = 0;
            for (int i = 0; i < 3; ++i)
                if (i != axis)
                    across = std::max(across, s[i]);
            // The larger scale of the two axes across the capsule sets its radius. The length then
            // loses both caps: height 2 with radius 0.5 leaves 1 between the centres, while height
            // 0.5 would leave -0.5 and is cut to 0, which makes a sphere.
            float radius = extent(desc.radius * across);
            // Bullet measures a capsule between the centres of its caps.
            float between = std::max(extent(desc.height * s[axis]) - 2.0f * radius, 0.0f);
            // Bullet has a class for each capsule direction; the plain one stands along Y.
            if (axis == 0)
                return std::make_unique<btCapsuleShapeX>(radius, between);
            if (axis == 2)
                return std::make_unique<btCapsuleShapeZ>(radius, between);
            return std::make_unique<btCapsuleShape>(radius, between);
        }
        case ShapeDesc::Kind::Cylinder: {
            float radius = extent(desc.radius * std::max(s.x, s.z));
            glm::vec3 half(radius, extent(desc.height * s.y * 0.5f), radius);
            return std::make_unique<btCylinderShape>(toBt(half));
        }
    }
    return std::make_unique<btSphereShape>(kMinExtent);
}

}  // namespace px
