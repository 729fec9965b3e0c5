#pragma once
// Internal to the physics module: the only header that puts Bullet's world in view.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/JointRecord.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RaycastHit.h"

namespace px {

class Collider;
class HingeJoint;
class Object;
class Rigidbody;
class World;

// The simulation of one world: a Bullet world and the records of the bodies, colliders and
// joints that take part in it. Behaviours register when enabled and leave when disabled;
// changes to the shape of things are gathered and built in one go before the next step or query.
//
// One fixed step: note what code did to the scene (moved objects, destroyed behaviours), build
// what changed, place the triggers that ride on bodies, run one Bullet step of exactly dt, write
// the dynamic bodies' poses back to their objects, then deliver the contact notices.
class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // The scene of the world's physics system, or null (a world made without systems).
    static PhysicsScene* of(World& world);

    World& world() { return world_; }
    const LayerMatrix& layers() const { return settings_.layers; }
    void setLayerIgnore(int a, int b, bool ignore);
    glm::vec3 gravity() const { return settings_.gravity; }
    void setGravity(const glm::vec3& gravity);

    // ---- registration, from the behaviours' enable and disable ----
    void addBody(Rigidbody& rigidbody);
    void removeBody(Rigidbody& rigidbody);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void forgetCollider(const Collider& collider) { dispatcher_.forget(collider); }
    void addJoint(HingeJoint& joint);
    void removeJoint(HingeJoint& joint);

    // ---- changes made through the behaviours' setters ----
    void colliderChanged(ColliderRecord& collider);
    // Kinematic or dynamic, mass, drag, gravity, freezes: applied at once.
    void applyBodyState(BodyRecord& body, bool resetMotion);
    void jointChanged(JointRecord& joint) { queueJoint(joint); }
    void applyJointSettings(JointRecord& joint);

    // ---- the frame ----
    void step(float dt);
    void objectDestroying(Object& object);
    void objectLayerChanged(Object& object);
    // A static collider's object moved: it is placed anew before the next step or query.
    void objectMoved(Object& object);

    // ---- queries ----
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 uint32_t layerMask, bool hitTriggers, RaycastHit& hit);
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance, uint32_t layerMask, bool hitTriggers);
    bool sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                    float maxDistance, uint32_t layerMask, bool hitTriggers, RaycastHit& hit);

    // ---- numbers for tests, benchmarks and reports ----
    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    size_t touchingPairs() const { return tracker_.pairCount(); }
    uint64_t stepCount() const { return steps_; }

private:
    // Holds contact delivery back while the scene is mid-change; the last one out delivers.
    class DeliveryHold {
    public:
        explicit DeliveryHold(PhysicsScene& scene) : scene_(scene) { ++scene_.holds_; }
        ~DeliveryHold();
        DeliveryHold(const DeliveryHold&) = delete;
        DeliveryHold& operator=(const DeliveryHold&) = delete;

    private:
        PhysicsScene& scene_;
    };

    // A static collider in the compact list the step looks through for moved objects.
    struct StaticSlot {
        const Object* object;
        uint64_t seenVersion;  // the object's transform version when the collider was placed
        ColliderRecord* record;
    };

    // Where a collider sits relative to its body, and at what scale.
    struct Layout {
        btTransform local = btTransform::getIdentity();
        glm::vec3 scale{1.0f};
    };

    // Ownership.
    BodyRecord* ownerOf(const Object& object) const;
    void attach(ColliderRecord& collider, BodyRecord* owner);
    void detach(ColliderRecord& collider);
    void reattach(ColliderRecord& collider);
    void adoptColliders(BodyRecord& body);
    void deleteCollider(ColliderRecord& collider);
    void deleteBody(BodyRecord& body);

    // Building.
    void queueCollider(ColliderRecord& collider);
    void queueBody(BodyRecord& body);
    void queueJoint(JointRecord& joint);
    void flush();
    void rebuildBody(BodyRecord& body);
    void rebuildCollider(ColliderRecord& collider);
    void rebuildJoint(JointRecord& joint);
    void dropConstraint(JointRecord& joint);
    void ensureShape(ColliderRecord& collider, const glm::vec3& scale);
    void applyMass(BodyRecord& body);
    bool layoutOf(const ColliderRecord& collider, const BodyRecord& body, Layout& out) const;
    btTransform staticPose(const ColliderRecord& collider) const;

    // The step.
    void removeDead();
    void syncFromScene();
    void syncStatic(StaticSlot& slot);
    void syncBody(BodyRecord& body);
    void teleport(BodyRecord& body);
    void placeFollowers();
    void holdFreezeAxes();
    void driveMotors();
    void writeBack();
    void prepareQuery();
    void deliverIfFree();

    World& world_;
    PhysicsSettings settings_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> bulletDispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    PairFilter filter_;

    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<StaticSlot> statics_;            // every static collider
    std::vector<ColliderRecord*> movedStatics_;  // those whose objects moved since the last look
    std::vector<ColliderRecord*> queuedColliders_;
    std::vector<BodyRecord*> queuedBodies_;
    std::vector<JointRecord*> queuedJoints_;
    std::vector<std::pair<int, BodyRecord*>> writeOrder_;  // scratch of writeBack

    ContactTracker tracker_;
    ContactDispatcher dispatcher_;
    uint32_t nextSerial_ = 0;
    uint64_t steps_ = 0;
    int holds_ = 0;
};

}  // namespace px
