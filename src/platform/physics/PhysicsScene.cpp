#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/QueryCallbacks.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/TriggerOverlapAlgorithm.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace px {
namespace {

constexpr float kMinMass = 1e-4f;
// Rays and casts longer than this are cut: Bullet needs a finite end point.
constexpr float kMaxQueryDistance = 1e5f;

// Drag as the game means it (speed × 1 / (1 + drag · dt) every step) in Bullet's terms
// (speed × (1 − damping)^dt).
float dampingOf(float drag) {
    if (!(drag > 0))
        return 0;
    const double dt = World::kFixedStep;
    return float(1.0 - std::pow(1.0 / (1.0 + double(drag) * dt), 1.0 / dt));
}

btVector3 factorOf(Freeze freeze, Freeze x, Freeze y, Freeze z) {
    return btVector3(has(freeze, x) ? 0.0f : 1.0f, has(freeze, y) ? 0.0f : 1.0f,
                     has(freeze, z) ? 0.0f : 1.0f);
}

// Axes this close to the world's are the world's: the freezes then go to Bullet as they are,
// which keeps a frozen coordinate bit for bit.
bool isWorldAxes(const glm::quat& axes) {
    const glm::mat3 m = glm::mat3_cast(axes);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (std::abs(m[c][r] - (c == r ? 1.0f : 0.0f)) > 1e-6f)
                return false;
    return true;
}

glm::mat4 localMatrix(const Object& o) {
    glm::mat4 m = glm::mat4_cast(o.localRotation());
    m[0] *= o.localScale().x;
    m[1] *= o.localScale().y;
    m[2] *= o.localScale().z;
    m[3] = glm::vec4(o.localPosition(), 1.0f);
    return m;
}

template <class T>
void swapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
    size_t slot = item.slot;
    if (slot + 1 != list.size()) {
        std::swap(list[slot], list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}

}  // namespace

// ---- lifetime ----

PhysicsScene::PhysicsScene(World& world)
    : world_(world),
      settings_(PhysicsSettings::loadOrDefaults()),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      bulletDispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(
          bulletDispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())),
      filter_(settings_.layers),
      dispatcher_(world) {
    PairFilter::installChildShapeFilter();
    // Triggers learn only whether they touch: no penetration depth is worked out for them.
    bulletDispatcher_->setNearCallback(&TriggerOverlapAlgorithm::nearCallback);
    dynamics_->setGravity(toBt(settings_.gravity));
    // Static colliders are placed when their objects move, not refreshed every step.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->getPairCache()->setOverlapFilterCallback(&filter_);
}

PhysicsScene::~PhysicsScene() {
    // The world has unregistered every behaviour by now; take Bullet's objects out before it goes.
    for (auto& joint : joints_)
        dropConstraint(*joint);
    for (auto& c : colliders_)
        if (c->ownInWorld)
            dynamics_->removeCollisionObject(c->own.get());
    for (auto& b : bodies_)
        if (b->inWorld)
            dynamics_->removeRigidBody(b->bullet.get());
}

PhysicsScene* PhysicsScene::of(World& world) {
    auto* system = world.system<PhysicsSystem>();
    return system ? &system->scene() : nullptr;
}

PhysicsScene::DeliveryHold::~DeliveryHold() {
    --scene_.holds_;
    scene_.deliverIfFree();
}

void PhysicsScene::deliverIfFree() {
    if (holds_ == 0 && dispatcher_.pending())
        dispatcher_.run();
}

// ---- settings ----

void PhysicsScene::setLayerIgnore(int a, int b, bool ignore) {
    if (!LayerMatrix::valid(a) || !LayerMatrix::valid(b) ||
        settings_.layers.collides(a, b) != ignore)
        return;
    settings_.layers.setIgnore(a, b, ignore);
    // Bullet remembers the pairs it accepted: every object is put in again to be looked at anew.
    for (auto& body : bodies_)
        queueBody(*body);
    for (auto& c : colliders_)
        if (c->hasOwnObject())
            queueCollider(*c);
}

void PhysicsScene::setGravity(const glm::vec3& gravity) {
    settings_.gravity = gravity;
    dynamics_->setGravity(toBt(gravity));
    for (auto& body : bodies_)
        applyBodyState(*body, false);
}

// ---- ownership ----

BodyRecord* PhysicsScene::ownerOf(const Object& object) const {
    for (const Object* at = &object; at; at = at->parent())
        if (auto* rigidbody = at->getBehaviour<Rigidbody>(); rigidbody && rigidbody->record())
            return rigidbody->record();
    return nullptr;
}

void PhysicsScene::attach(ColliderRecord& c, BodyRecord* owner) {
    c.body = owner;
    c.parentSeen = c.object->parent();
    if (!owner) {
        c.listIndex = statics_.size();
        statics_.push_back(StaticSlot{c.object, ~0ull, &c});
        c.object->watchMoves(true);
        queueCollider(c);
        return;
    }
    c.listIndex = owner->colliders.size();
    owner->colliders.push_back(&c);
    if (c.trigger)
        queueCollider(c);
    else
        queueBody(*owner);
}

void PhysicsScene::detach(ColliderRecord& c) {
    if (c.ownInWorld) {
        dynamics_->removeCollisionObject(c.own.get());
        c.ownInWorld = false;
    }
    if (c.body) {
        // Bullet must not see the shape again; the body is built anew before the next step.
        if (c.childIndex >= 0 && c.shape)
            c.body->compound->removeChildShape(c.shape.get());
        queueBody(*c.body);
        std::vector<ColliderRecord*>& list = c.body->colliders;
        if (c.listIndex + 1 != list.size()) {
            list[c.listIndex] = list.back();
            list[c.listIndex]->listIndex = c.listIndex;
        }
        list.pop_back();
    } else {
        if (c.listIndex + 1 != statics_.size()) {
            statics_[c.listIndex] = statics_.back();
            statics_[c.listIndex].record->listIndex = c.listIndex;
        }
        statics_.pop_back();
        c.object->watchMoves(false);
        if (c.moveNoted) {
            std::erase(movedStatics_, &c);
            c.moveNoted = false;
        }
    }
    c.body = nullptr;
    c.childIndex = -1;
}

void PhysicsScene::reattach(ColliderRecord& c) {
    detach(c);
    attach(c, ownerOf(*c.object));
}

void PhysicsScene::adoptColliders(BodyRecord& body) {
    for (Collider* collider : body.object->getBehavioursInChildren<Collider>()) {
        ColliderRecord* c = collider->record();
        if (c && c->body != &body && ownerOf(*c->object) == &body)
            reattach(*c);
    }
}

// ---- registration ----

void PhysicsScene::addBody(Rigidbody& rigidbody) {
    Object& object = *rigidbody.object();
    for (Rigidbody* other : object.getBehaviours<Rigidbody>())
        if (other != &rigidbody && other->record()) {
            logWarning("Rigidbody", "enable", "object", object.name(), "refused",
                       "the object has a rigid body already");
            return;
        }
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.kind = ProxyInfo::Kind::Body;
    b.rigidbody = &rigidbody;
    b.object = &object;
    b.rigidbodyId = rigidbody.id();
    b.objectId = object.id();
    b.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get());
    b.bullet = std::make_unique<btRigidBody>(info);
    b.body = &b;
    b.bullet->setUserPointer(static_cast<ProxyInfo*>(&b));
    // Bodies never sleep: a resting body still reports its contacts every step.
    b.bullet->forceActivationState(DISABLE_DEACTIVATION);
    btTransform pose = makeTransform(object.rotation(), object.position());
    b.bullet->setWorldTransform(pose);
    b.bullet->setInterpolationWorldTransform(pose);
    b.written = pose;
    b.seenVersion = object.transformVersion();
    b.slot = bodies_.size();
    bodies_.push_back(std::move(record));
    rigidbody.link(&b);
    applyBodyState(b, true);
    adoptColliders(b);
    queueBody(b);
    for (auto& joint : joints_)
        if (joint->object == &object || joint->joint->getConnectedBody() == &rigidbody)
            queueJoint(*joint);
}

void PhysicsScene::removeBody(Rigidbody& rigidbody) {
    BodyRecord* b = rigidbody.record();
    if (!b)
        return;
    while (!b->joints.empty()) {
        JointRecord* joint = b->joints.back();
        dropConstraint(*joint);
        queueJoint(*joint);  // waits until its bodies are there again
    }
    if (b->inWorld)
        dynamics_->removeRigidBody(b->bullet.get());
    b->inWorld = false;
    rigidbody.link(nullptr);
    // Its colliders go on, static or with the next body above.
    while (!b->colliders.empty())
        reattach(*b->colliders.back());
    deleteBody(*b);
}

void PhysicsScene::deleteBody(BodyRecord& b) {
    std::erase(queuedBodies_, &b);
    swapRemove(bodies_, b);
}

void PhysicsScene::addCollider(Collider& collider) {
    Object& object = *collider.object();
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord& c = *record;
    c.kind = ProxyInfo::Kind::Collider;
    c.collider = &collider;
    c.object = &object;
    c.colliderId = collider.id();
    c.objectId = object.id();
    c.serial = ++nextSerial_;
    c.layer = object.layer();
    c.layerBits = 1u << c.layer;
    c.trigger = collider.isTrigger();
    c.scene = this;
    c.layers = &settings_.layers;
    c.slot = colliders_.size();
    colliders_.push_back(std::move(record));
    collider.link(&c);
    attach(c, ownerOf(object));
}

void PhysicsScene::removeCollider(Collider& collider) {
    ColliderRecord* c = collider.record();
    if (!c)
        return;
    DeliveryHold hold(*this);
    tracker_.removeCollider(*c, dispatcher_);
    detach(*c);
    collider.link(nullptr);
    deleteCollider(*c);
}

void PhysicsScene::deleteCollider(ColliderRecord& c) {
    std::erase(queuedColliders_, &c);
    swapRemove(colliders_, c);
}

void PhysicsScene::addJoint(HingeJoint& joint) {
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    record->object = joint.object();
    record->jointId = joint.id();
    record->slot = joints_.size();
    joint.link(record.get());
    queueJoint(*record);
    joints_.push_back(std::move(record));
}

void PhysicsScene::removeJoint(HingeJoint& joint) {
    JointRecord* j = joint.record();
    if (!j)
        return;
    dropConstraint(*j);
    joint.link(nullptr);
    std::erase(queuedJoints_, j);
    swapRemove(joints_, *j);
}

// ---- changes ----

void PhysicsScene::colliderChanged(ColliderRecord& c) {
    c.shapeStale = true;
    if (c.hasOwnObject())
        queueCollider(c);
    else
        queueBody(*c.body);
}

void PhysicsScene::applyBodyState(BodyRecord& b, bool resetMotion) {
    const Rigidbody& rigidbody = *b.rigidbody;
    btRigidBody& body = *b.bullet;
    const bool wasKinematic = b.kinematic;
    b.kinematic = rigidbody.isKinematic();
    if (resetMotion || wasKinematic != b.kinematic) {
        // Kinematic: it stops where it is. Dynamic again: it starts at rest.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.clearForces();
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
        body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    }
    if (wasKinematic != b.kinematic)
        queueBody(b);  // the pair filter sees it anew
    applyMass(b);
    Freeze freeze = rigidbody.getConstraints();
    const btVector3 linear =
        factorOf(freeze, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
    b.freezeInOwnAxes = linear != btVector3(1, 1, 1) && !isWorldAxes(rigidbody.getConstraintAxes());
    if (b.freezeInOwnAxes) {
        b.freezeAxes = btMatrix3x3(toBt(rigidbody.getConstraintAxes()));
        b.freeAlongAxes = linear;
        b.stepStart = body.getWorldTransform().getOrigin();
        body.setLinearFactor(btVector3(1, 1, 1));
    } else {
        body.setLinearFactor(linear);
    }
    body.setAngularFactor(
        factorOf(freeze, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ));
    body.setLinearVelocity(b.keepFree(body.getLinearVelocity()));
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    b.rotationFrozen = has(freeze, Freeze::Rotation);
    body.setDamping(dampingOf(rigidbody.getDrag()), dampingOf(rigidbody.getAngularDrag()));
    const bool gravity = rigidbody.getUseGravity() && !b.kinematic;
    int flags = body.getFlags();
    body.setFlags(gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(gravity ? toBt(settings_.gravity) : btVector3(0, 0, 0));
}

void PhysicsScene::applyMass(BodyRecord& b) {
    btRigidBody& body = *b.bullet;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        float mass = std::max(b.rigidbody->getMass(), kMinMass);
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0)
            b.compound->calculateLocalInertia(mass, inertia);
        // A body with no solid collider still turns under a torque: a ball of half a unit.
        if (inertia.fuzzyZero())
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
        body.setMassProps(mass, inertia);
    }
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
}

void PhysicsScene::applyJointSettings(JointRecord& j) {
    if (!j.constraint)
        return;
    const HingeJoint& joint = *j.joint;
    if (joint.getUseLimits())
        j.constraint->setLimit(glm::radians(joint.getMinAngle()),
                               glm::radians(joint.getMaxAngle()));
    else
        j.constraint->setLimit(1.0f, -1.0f);  // a lower limit above the upper one: no limit
    j.constraint->enableAngularMotor(joint.getUseMotor(),
                                     glm::radians(joint.getMotorTargetVelocity()),
                                     std::max(joint.getMotorForce(), 0.0f) * World::kFixedStep);
}

// ---- building ----

void PhysicsScene::queueCollider(ColliderRecord& c) {
    if (c.queued)
        return;
    c.queued = true;
    queuedColliders_.push_back(&c);
}

void PhysicsScene::queueBody(BodyRecord& b) {
    if (b.queued)
        return;
    b.queued = true;
    queuedBodies_.push_back(&b);
}

void PhysicsScene::queueJoint(JointRecord& j) {
    if (j.queued)
        return;
    j.queued = true;
    queuedJoints_.push_back(&j);
}

void PhysicsScene::flush() {
    // Bodies first: the triggers that ride on them and the joints are placed from them.
    for (size_t i = 0; i < queuedBodies_.size(); ++i)
        rebuildBody(*queuedBodies_[i]);
    queuedBodies_.clear();
    for (size_t i = 0; i < queuedColliders_.size(); ++i)
        rebuildCollider(*queuedColliders_[i]);
    queuedColliders_.clear();
    for (size_t i = 0; i < queuedJoints_.size(); ++i)
        rebuildJoint(*queuedJoints_[i]);
    queuedJoints_.clear();
}

void PhysicsScene::ensureShape(ColliderRecord& c, const glm::vec3& scale) {
    if (c.shape && !c.shapeStale && c.shapeScale == scale)
        return;
    c.shape = ShapeBuilder::make(c.collider->shapeDesc(), scale);
    c.shape->setUserPointer(&c);
    c.shapeScale = scale;
    c.shapeStale = false;
}

bool PhysicsScene::layoutOf(const ColliderRecord& c, const BodyRecord& b, Layout& out) const {
    // Local transforms from the collider's object up to the body's object, so the pose does not
    // depend on where the body is (and stays the same bit for bit while nothing moves inside).
    glm::mat4 m(1.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 scale(1.0f);
    const Object* at = c.object;
    for (; at && at != b.object; at = at->parent()) {
        m = localMatrix(*at) * m;
        rotation = at->localRotation() * rotation;
        scale *= at->localScale();
    }
    if (at != b.object)
        return false;
    const glm::vec3 bodyScale = b.object->lossyScale();
    glm::vec3 centre = bodyScale * glm::vec3(m * glm::vec4(c.collider->getCenter(), 1.0f));
    out.local = makeTransform(rotation, centre);
    out.scale = glm::abs(bodyScale * scale);
    return true;
}

btTransform PhysicsScene::staticPose(const ColliderRecord& c) const {
    return makeTransform(c.object->rotation(), c.object->transformPoint(c.collider->getCenter()));
}

void PhysicsScene::rebuildBody(BodyRecord& b) {
    b.queued = false;
    if (b.inWorld)
        dynamics_->removeRigidBody(b.bullet.get());
    b.inWorld = false;
    b.scale = b.object->lossyScale();
    auto compound = std::make_unique<btCompoundShape>(true, int(b.colliders.size()));
    uint32_t layers = 0;
    for (ColliderRecord* c : b.colliders) {
        if (c->trigger)
            continue;
        Layout layout;
        if (!layoutOf(*c, b, layout))
            layout.scale = b.scale;  // moved away: sorted out next step
        c->local = layout.local;
        ensureShape(*c, layout.scale);
        c->childIndex = compound->getNumChildShapes();
        compound->addChildShape(layout.local, c->shape.get());
        layers |= c->layerBits;
    }
    b.layerBits = layers;
    b.bullet->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    // Groups and masks are not used: the pair filter decides.
    dynamics_->addRigidBody(b.bullet.get(), 1, -1);
    b.inWorld = true;
    // Adding a body hands it the world's gravity; a body without gravity keeps none.
    applyBodyState(b, false);
}

void PhysicsScene::rebuildCollider(ColliderRecord& c) {
    c.queued = false;
    if (c.ownInWorld)
        dynamics_->removeCollisionObject(c.own.get());
    c.ownInWorld = false;
    if (!c.hasOwnObject()) {
        c.own.reset();
        return;
    }
    glm::vec3 scale;
    btTransform pose;
    if (c.isStatic()) {
        pose = staticPose(c);
        scale = glm::abs(c.object->lossyScale());
        statics_[c.listIndex].seenVersion = c.object->transformVersion();
    } else {
        Layout layout;
        if (!layoutOf(c, *c.body, layout))
            layout.scale = c.body->scale;
        c.local = layout.local;
        scale = layout.scale;
        pose = c.body->bullet->getWorldTransform() * c.local;
    }
    ensureShape(c, scale);
    if (!c.own)
        c.own = std::make_unique<btCollisionObject>();
    btCollisionObject& own = *c.own;
    own.setCollisionShape(c.shape.get());
    own.setUserPointer(static_cast<ProxyInfo*>(&c));
    int flags =
        c.isStatic() ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (c.trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    own.setCollisionFlags(flags);
    own.setWorldTransform(pose);
    own.setInterpolationWorldTransform(pose);
    // A static collider sleeps (Bullet leaves its bounds alone); one that rides on a body is
    // refreshed every step like the body.
    own.forceActivationState(c.isStatic() ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    dynamics_->addCollisionObject(&own, 1, -1);
    c.ownInWorld = true;
}

void PhysicsScene::rebuildJoint(JointRecord& j) {
    j.queued = false;
    dropConstraint(j);
    const HingeJoint& joint = *j.joint;
    Rigidbody* own = j.object->getBehaviour<Rigidbody>();
    BodyRecord* a = own ? own->record() : nullptr;
    BodyRecord* b = nullptr;
    const char* missing = nullptr;
    if (!a) {
        missing = "no rigid body on the joint's object";
    } else if (joint.connectsToBody()) {
        Rigidbody* other = joint.getConnectedBody();
        b = other ? other->record() : nullptr;
        if (!b || b == a)
            missing = "the connected body is not in the simulation";
    }
    if (missing) {
        if (!j.warned)
            logWarning("HingeJoint", "build", "object", j.object->name(), "waits", missing);
        j.warned = true;
        return;
    }
    j.warned = false;
    glm::vec3 axis = joint.getAxis();
    if (glm::length(axis) < 1e-6f)
        axis = glm::vec3(0, 1, 0);
    const btVector3 anchor = toBt(j.object->transformPoint(joint.getAnchor()));
    const btVector3 worldAxis = toBt(glm::normalize(j.object->rotation() * axis));
    const btTransform& poseA = a->bullet->getWorldTransform();
    btVector3 pivotA = poseA.inverse() * anchor;
    btVector3 axisA = poseA.getBasis().transpose() * worldAxis;
    if (b) {
        const btTransform& poseB = b->bullet->getWorldTransform();
        j.constraint = std::make_unique<btHingeConstraint>(
            *a->bullet, *b->bullet, pivotA, poseB.inverse() * anchor, axisA,
            poseB.getBasis().transpose() * worldAxis);
        b->joints.push_back(&j);
    } else {
        j.constraint = std::make_unique<btHingeConstraint>(*a->bullet, pivotA, axisA);
    }
    a->joints.push_back(&j);
    j.bodyA = a;
    j.bodyB = b;
    dynamics_->addConstraint(j.constraint.get(), true);
    applyJointSettings(j);
}

void PhysicsScene::dropConstraint(JointRecord& j) {
    if (!j.constraint)
        return;
    dynamics_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    if (j.bodyA)
        std::erase(j.bodyA->joints, &j);
    if (j.bodyB)
        std::erase(j.bodyB->joints, &j);
    j.bodyA = j.bodyB = nullptr;
}

// ---- the step ----

void PhysicsScene::step(float dt) {
    if (!(dt > 0))
        return;
    DeliveryHold hold(*this);
    removeDead();
    syncFromScene();
    flush();
    placeFollowers();
    driveMotors();
    // Exactly one step of dt: no sub-steps, no interpolation.
    dynamics_->stepSimulation(dt, 0, dt);
    ++steps_;
    holdFreezeAxes();
    writeBack();
    tracker_.collect(*bulletDispatcher_, settings_.layers, dispatcher_);
}

void PhysicsScene::removeDead() {
    // Bodies, their colliders and joints destroyed on their own (not with their objects) leave
    // before the next step; there are few of them. The many static colliders are not looked at
    // every step: one destroyed on its own stops being met at once (the contact reader and the
    // queries pass it by) and leaves Bullet when the world disables it at the end of the frame.
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<HingeJoint*> joints;
    for (auto& b : bodies_) {
        if (!b->rigidbody->isAlive())
            bodies.push_back(b->rigidbody);
        for (ColliderRecord* c : b->colliders)
            if (!c->collider->isAlive())
                colliders.push_back(c->collider);
    }
    for (auto& j : joints_)
        if (!j->joint->isAlive())
            joints.push_back(j->joint);
    for (HingeJoint* joint : joints)
        removeJoint(*joint);
    for (Collider* collider : colliders)
        removeCollider(*collider);
    for (Rigidbody* body : bodies)
        removeBody(*body);
}

void PhysicsScene::objectMoved(Object& object) {
    for (const auto& b : object.behaviours()) {
        if (!b->type()->isA(Collider::staticType()))
            continue;
        ColliderRecord* c = static_cast<Collider*>(b.get())->record();
        if (c && c->isStatic() && !c->moveNoted) {
            c->moveNoted = true;
            movedStatics_.push_back(c);
        }
    }
}

void PhysicsScene::syncFromScene() {
    // Only the static colliders whose objects moved are looked at: a tower of still pipes
    // costs nothing here.
    std::vector<ColliderRecord*> moved;
    moved.swap(movedStatics_);
    for (ColliderRecord* c : moved) {
        c->moveNoted = false;
        // A collider put under a body by an earlier one of the list is not static any more.
        if (c->isStatic() && c->listIndex < statics_.size() && statics_[c->listIndex].record == c)
            syncStatic(statics_[c->listIndex]);
    }
    for (size_t i = 0; i < bodies_.size(); ++i)
        syncBody(*bodies_[i]);
}

void PhysicsScene::syncStatic(StaticSlot& slot) {
    if (slot.object->transformVersion() == slot.seenVersion)
        return;
    ColliderRecord& c = *slot.record;
    if (c.queued)
        return;  // placed by the flush
    // It moved, or it was put under a body.
    if (ownerOf(*c.object)) {
        reattach(c);
        return;
    }
    if (glm::abs(c.object->lossyScale()) != c.shapeScale) {
        c.shapeStale = true;
        queueCollider(c);
        return;
    }
    c.own->setWorldTransform(staticPose(c));
    dynamics_->updateSingleAabb(c.own.get());
    slot.seenVersion = c.object->transformVersion();
}

void PhysicsScene::syncBody(BodyRecord& b) {
    if (b.object->transformVersion() != b.seenVersion)
        teleport(b);
    if (b.queued)
        return;  // laid out anew by the flush
    if (b.object->lossyScale() != b.scale) {
        queueBody(b);
        for (ColliderRecord* c : b.colliders)
            if (c->trigger)
                queueCollider(*c);
        return;
    }
    for (size_t i = 0; i < b.colliders.size(); ++i) {
        ColliderRecord& c = *b.colliders[i];
        Layout layout;
        // Re-parented (perhaps under a body of its own) or moved out of the body's subtree: it
        // goes to the nearest body above it now; the next collider took its place in the list.
        if (c.object->parent() != c.parentSeen || !layoutOf(c, b, layout)) {
            reattach(c);
            if (i < b.colliders.size() && b.colliders[i] != &c)
                --i;
            continue;
        }
        if (layout.scale != c.shapeScale) {
            colliderChanged(c);
            continue;
        }
        if (sameTransform(layout.local, c.local))
            continue;
        c.local = layout.local;
        if (!c.trigger && c.childIndex >= 0)
            b.compound->updateChildTransform(c.childIndex, layout.local, true);
    }
}

void PhysicsScene::teleport(BodyRecord& b) {
    btTransform pose = makeTransform(b.object->rotation(), b.object->position());
    b.bullet->setWorldTransform(pose);
    // A move by code is a jump, for a kinematic body too: it gains no speed from it.
    b.bullet->setInterpolationWorldTransform(pose);
    if (b.inWorld)
        dynamics_->updateSingleAabb(b.bullet.get());
    b.written = pose;
    b.seenVersion = b.object->transformVersion();
}

void PhysicsScene::placeFollowers() {
    for (auto& b : bodies_) {
        const btTransform& pose = b->bullet->getWorldTransform();
        if (b->rotationFrozen)
            b->heldBasis = pose.getBasis();
        b->stepStart = pose.getOrigin();
        for (ColliderRecord* c : b->colliders)
            if (c->ownInWorld)
                c->own->setWorldTransform(pose * c->local);
    }
}

void PhysicsScene::holdFreezeAxes() {
    // The step moved the body as it liked; what it moved across a frozen axis is taken back, and
    // so is its speed that way.
    for (auto& b : bodies_) {
        if (!b->freezeInOwnAxes || !b->inWorld || b->kinematic)
            continue;
        btRigidBody& body = *b->bullet;
        btTransform pose = body.getWorldTransform();
        pose.setOrigin(b->stepStart + b->keepFree(pose.getOrigin() - b->stepStart));
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.setLinearVelocity(b->keepFree(body.getLinearVelocity()));
        body.setInterpolationLinearVelocity(body.getLinearVelocity());
    }
}

void PhysicsScene::driveMotors() {
    // A free-spinning motor only speeds the hinge up: it lets go while the hinge turns faster.
    for (auto& j : joints_) {
        const HingeJoint& joint = *j->joint;
        if (!j->constraint || !joint.getUseMotor() || !joint.getMotorFreeSpin())
            continue;
        float target = glm::radians(joint.getMotorTargetVelocity());
        float speed = glm::radians(joint.velocity());
        bool faster =
            (target > 0 && speed >= target) || (target < 0 && speed <= target) || target == 0;
        j->constraint->enableAngularMotor(
            !faster, target, std::max(joint.getMotorForce(), 0.0f) * World::kFixedStep);
    }
}

void PhysicsScene::writeBack() {
    // Parents before children: a child body is written relative to its parent's new pose.
    writeOrder_.clear();
    for (auto& b : bodies_) {
        if (!b->inWorld || b->kinematic)
            continue;
        int depth = 0;
        for (const Object* at = b->object->parent(); at; at = at->parent())
            ++depth;
        writeOrder_.emplace_back(depth, b.get());
    }
    // A stable insertion sort: the list is short and nearly always in order already, and this
    // runs every step (std::stable_sort would ask for a buffer each time).
    for (size_t i = 1; i < writeOrder_.size(); ++i)
        for (size_t j = i; j > 0 && writeOrder_[j - 1].first > writeOrder_[j].first; --j)
            std::swap(writeOrder_[j - 1], writeOrder_[j]);
    for (auto& [depth, b] : writeOrder_) {
        btTransform pose = b->bullet->getWorldTransform();
        if (b->rotationFrozen) {
            // Nothing turned it; keep Bullet's round trip through a quaternion from wearing it.
            pose.setBasis(b->heldBasis);
            b->bullet->setWorldTransform(pose);
        }
        if (sameTransform(pose, b->written) && b->object->transformVersion() == b->seenVersion)
            continue;
        b->object->setPosition(toGlm(pose.getOrigin()));
        // With every rotation frozen nothing can turn the body: the object keeps its own.
        if (!b->rotationFrozen)
            b->object->setRotation(toGlm(pose.getRotation()));
        b->written = pose;
    }
    // Versions are read once every body is written: a parent's write moves its children too.
    for (auto& [depth, b] : writeOrder_) {
        b->object->localToWorld();  // clean: the next change by code bumps the version
        b->seenVersion = b->object->transformVersion();
    }
}

// ---- scene hooks ----

void PhysicsScene::objectDestroying(Object& root) {
    // The whole subtree goes at once, before any of its objects could be told of a contact.
    DeliveryHold hold(*this);
    std::vector<Object*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Object* child : subtree[i]->children())
            subtree.push_back(child);
    // The destroyed root hides its behaviours from the usual finders: look at them all.
    auto each = [&subtree](const TypeInfo* type, auto&& remove) {
        for (Object* o : subtree)
            for (auto& b : o->behaviours())
                if (b->type()->isA(type))
                    remove(b.get());
    };
    each(HingeJoint::staticType(),
         [this](Behaviour* b) { removeJoint(*static_cast<HingeJoint*>(b)); });
    each(Collider::staticType(),
         [this](Behaviour* b) { removeCollider(*static_cast<Collider*>(b)); });
    each(Rigidbody::staticType(),
         [this](Behaviour* b) { removeBody(*static_cast<Rigidbody*>(b)); });
}

void PhysicsScene::objectLayerChanged(Object& object) {
    for (auto& behaviour : object.behaviours()) {
        if (!behaviour->type()->isA(Collider::staticType()))
            continue;
        ColliderRecord* c = static_cast<Collider*>(behaviour.get())->record();
        if (!c)
            continue;
        c->layer = object.layer();
        c->layerBits = 1u << c->layer;
        // Put in again, so Bullet looks at its pairs anew.
        if (c->hasOwnObject())
            queueCollider(*c);
        else
            queueBody(*c->body);
    }
}

// ---- queries ----

void PhysicsScene::prepareQuery() {
    syncFromScene();
    flush();
    placeFollowers();
    // Bullet refreshes the bounds of moving things in its step; a query may come before it.
    for (auto& b : bodies_) {
        dynamics_->updateSingleAabb(b->bullet.get());
        for (ColliderRecord* c : b->colliders)
            if (c->ownInWorld)
                dynamics_->updateSingleAabb(c->own.get());
    }
}

bool PhysicsScene::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           uint32_t layerMask, bool hitTriggers, RaycastHit& hit) {
    if (glm::length(direction) < 1e-12f || !(maxDistance > 0))
        return false;
    prepareQuery();
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const glm::vec3 to = origin + glm::normalize(direction) * length;
    ClosestRay callback(toBt(origin), toBt(to), QueryFilter{layerMask, hitTriggers});
    dynamics_->rayTest(toBt(origin), toBt(to), callback);
    if (!callback.record)
        return false;
    hit = QueryFilter::hitOf(*callback.record, toGlm(callback.m_hitPointWorld),
                             toGlm(callback.m_hitNormalWorld),
                             callback.m_closestHitFraction * length);
    return true;
}

std::vector<RaycastHit> PhysicsScene::raycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 uint32_t layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    if (glm::length(direction) < 1e-12f || !(maxDistance > 0))
        return hits;
    prepareQuery();
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const glm::vec3 to = origin + glm::normalize(direction) * length;
    AllRays callback(toBt(origin), toBt(to), QueryFilter{layerMask, hitTriggers});
    dynamics_->rayTest(toBt(origin), toBt(to), callback);
    for (size_t i = 0; i < callback.records.size(); ++i)
        hits.push_back(QueryFilter::hitOf(
            *callback.records[i], toGlm(callback.m_hitPointWorld[int(i)]),
            toGlm(callback.m_hitNormalWorld[int(i)]), callback.m_hitFractions[int(i)] * length));
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        return x.distance < y.distance;
    });
    return hits;
}

bool PhysicsScene::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, uint32_t layerMask, bool hitTriggers,
                              RaycastHit& hit) {
    if (glm::length(direction) < 1e-12f || !(maxDistance > 0) || !(radius > 0))
        return false;
    prepareQuery();
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const glm::vec3 to = origin + glm::normalize(direction) * length;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), toBt(origin));
    btTransform end(btQuaternion::getIdentity(), toBt(to));
    ClosestSweep callback(toBt(origin), toBt(to), QueryFilter{layerMask, hitTriggers});
    dynamics_->convexSweepTest(&sphere, from, end, callback);
    if (!callback.record)
        return false;
    hit = QueryFilter::hitOf(*callback.record, toGlm(callback.m_hitPointWorld),
                             toGlm(callback.m_hitNormalWorld),
                             callback.m_closestHitFraction * length);
    return true;
}

}  // namespace px
