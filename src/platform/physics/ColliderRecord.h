#pragma once
// Internal to the physics module.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <glm/glm.hpp>
#include <memory>

#include "platform/physics/ProxyInfo.h"
#include "platform/scene/Handle.h"

namespace px {

class Collider;
class Object;
class LayerMatrix;
class PhysicsScene;

// A collider in the simulation. A static collider or a trigger has a collision object of its own;
// a solid collider of a body is a child shape of the body's compound shape.
struct ColliderRecord : ProxyInfo {
    Collider* collider = nullptr;  // valid while registered: the collider unregisters on disable
    Object* object = nullptr;
    HandleId colliderId;
    HandleId objectId;
    uint32_t serial = 0;  // identity in contact pairs, in the order colliders were registered
    int layer = 0;
    PhysicsScene* scene = nullptr;
    const LayerMatrix* layers = nullptr;  // the matrix of its world, for the child-shape filter

    std::unique_ptr<btCollisionShape> shape;
    glm::vec3 shapeScale{0.0f};  // the scale the shape was made for
    bool shapeStale = true;      // the shape must be made again
    std::unique_ptr<btCollisionObject> own;
    bool ownInWorld = false;

    // Body colliders: the pose relative to the body and the place in its compound shape.
    btTransform local = btTransform::getIdentity();
    int childIndex = -1;
    const Object* parentSeen = nullptr;  // its object's parent when it joined its owner
    bool queued = false;                 // waits in the scene's list of colliders to rebuild
    bool moveNoted = false;              // a static one whose object moved since the last look
    size_t slot = 0;                     // in the scene's list of all colliders
    size_t listIndex = 0;                // in the scene's static list or in the body's list

    bool isStatic() const { return body == nullptr; }
    bool hasOwnObject() const { return body == nullptr || trigger; }
};

}  // namespace px
