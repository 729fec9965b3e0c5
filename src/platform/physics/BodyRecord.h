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

    // Position freezes along axes of their own (not the world's): Bullet's linear factor is in
    // world axes only, so the body moves freely through the step and is put back on its line
    // after it (see PhysicsScene::holdFreezeAxes).
    bool freezeInOwnAxes = false;
    btMatrix3x3 freezeAxes = btMatrix3x3::getIdentity();  // columns: the axes, in world space
    btVector3 freeAlongAxes{1, 1, 1};                     // 1 on a free axis, 0 on a frozen one
    btVector3 stepStart{0, 0, 0};                         // the position when the step began

    bool queued = false;  // waits in the scene's list of bodies to rebuild
    size_t slot = 0;      // in the scene's list of bodies

    bool dynamic() const { return !kinematic; }

    // The part of a motion (a speed, a displacement) that the position freezes allow.
    btVector3 keepFree(const btVector3& v) const {
        if (!freezeInOwnAxes)
            return v * bullet->getLinearFactor();
        return freezeAxes * ((freezeAxes.transpose() * v) * freeAlongAxes);
    }
};

}  // namespace px
