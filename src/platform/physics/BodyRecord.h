#pragma once
// Internal to the physics module.
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/physics/ProxyInfo.h"
#include "platform/scene/Handle.h"

namespace px {

class Object;
class Rigidbody;
struct ColliderRecord;
struct JointRecord;

// A rigid body in the simulation: a Bullet body whose compound shape holds the solid colliders
// that belong to it; its triggers follow it as collision objects of their own.
struct BodyRecord : ProxyInfo {
    Rigidbody* rigidbody = nullptr;  // valid while registered: the body unregisters on disable
    Object* object = nullptr;
    HandleId rigidbodyId;
    HandleId objectId;

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> bullet;
    bool inWorld = false;
    bool kinematic = false;
    bool rotationFrozen = false;  // every rotation frozen: the orientation is kept bit for bit

    std::vector<ColliderRecord*> colliders;  // solids and triggers, in the order they joined
    std::vector<JointRecord*> joints;        // joints that hold this body

    glm::vec3 scale{1.0f};         // the object's scale when the shapes were laid out
    uint64_t seenVersion = ~0ull;  // the object's transform version after the last write-back
    btTransform written = btTransform::getIdentity();  // the pose last written to the object
    btMatrix3x3 heldBasis;  // the orientation kept while every rotation is frozen

    bool queued = false;  // waits in the scene's list of bodies to rebuild
    size_t slot = 0;      // in the scene's list of bodies

    bool dynamic() const { return !kinematic; }
};

}  // namespace px
