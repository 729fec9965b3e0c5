/*
 * Keeps a body's settings and passes them, along with velocities and pushes, to its Bullet body
 * through the linked record. Each setter stores its value first; when a record is linked,
 * PhysicsScene::applyBodyState then carries the new state over, otherwise the stored value is all
 * that changes. Velocity sets and forces need a record that is not kinematic and are otherwise
 * dropped. The relative forms turn their vector by rotation() and join the world-axis forms in
 * applyForce and applyTorque.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/scene/Object.h"

namespace px {

struct RigidbodyFields {
    static void describe(ClassBuilder<Rigidbody>& r) {
        PX_FIELD(mass);
        PX_FIELD(drag);
        PX_FIELD(angularDrag);
        PX_FIELD(useGravity);
        PX_FIELD(kinematic);
        PX_FIELD(constraints);
    }
};

PX_REGISTER(Rigidbody) {
    RigidbodyFields::describe(r);
}

void Rigidbody::onEnable() {
    if (PhysicsScene* scene = PhysicsScene::of(world()))
        scene->addBody(*this);
}

void Rigidbody::onDisable() {
    if (PhysicsScene* scene = PhysicsScene::of(world()))
        scene->removeBody(*this);
}

void Rigidbody::setMass(float value) {
    mass = value;
    if (BodyRecord* b = record())
        PhysicsScene::of(world())->applyBodyState(*b, false);
}

void Rigidbody::setDrag(float value) {
    // A negative drag would make the factor 1 / (1 + drag · dt) larger than 1 and speed the body
    // up, so it is cut to 0.
    drag = std::max(value, 0.0f);
    if (BodyRecord* b = record())
        PhysicsScene::of(world())->applyBodyState(*b, false);
}

void Rigidbody::setAngularDrag(float value) {
    angularDrag = std::max(value, 0.0f);
    if (BodyRecord* b = record())
        PhysicsScene::of(world())->applyBodyState(*b, false);
}

void Rigidbody::setUseGravity(bool value) {
    useGravity = value;
    if (BodyRecord* b = record())
        PhysicsScene::of(world())->applyBodyState(*b, false);
}

void Rigidbody::setKinematic(bool value) {
    // Setting the value it already has returns here, so a repeated call does not run
    // applyBodyState on the moving body.
    if (kinematic == value)
        return;
    kinematic = value;
    if (BodyRecord* b = record())
        PhysicsScene::of(world())->applyBodyState(*b, false);
}

void Rigidbody::setConstraints(Freeze value) {
    // The identity rotation stands for the world's axes; it also replaces slanted axes left by an
    // earlier call of the other form.
    setConstraints(value, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Rigidbody::setConstraints(Freeze value, const glm::quat& axes) {
    constraints = value;
    // Only a unit quaternion is a pure rotation, so the axes are brought to length 1 before they
    // are stored.
    constraintAxes = glm::normalize(axes);
    if (BodyRecord* b = record())
        PhysicsScene::of(world())->applyBodyState(*b, false);
}

glm::vec3 Rigidbody::velocity() const {
    return record() ? toGlm(record()->bullet->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    BodyRecord* b = record();
    // The test reads the record's flag, not the field of this class.
    if (!b || b->kinematic)
        return;
    b->bullet->setLinearVelocity(b->keepFree(toBt(v)));
}

glm::vec3 Rigidbody::angularVelocity() const {
    return record() ? toGlm(record()->bullet->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    BodyRecord* b = record();
    if (!b || b->kinematic)
        return;
    // Bullet's setter does not apply the angular factor itself, so it is multiplied in here: an
    // axis whose factor is 0 gets no spin.
    b->bullet->setAngularVelocity(toBt(w) * b->bullet->getAngularFactor());
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    applyForce(force, mode);
}

void Rigidbody::addRelativeForce(const glm::vec3& force, ForceMode mode) {
    applyForce(rotation() * force, mode);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    applyTorque(torque, mode);
}

void Rigidbody::addRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    applyTorque(rotation() * torque, mode);
}

void Rigidbody::applyForce(const glm::vec3& worldForce, ForceMode mode) {
    BodyRecord* b = record();
    if (!b || b->kinematic)
        return;
    btRigidBody& body = *b->bullet;
    const btVector3 f = toBt(worldForce);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the mass when it steps, so the mass is multiplied in to
            // cancel that: 3 on a body of mass 4 becomes a force of 12 and again an acceleration
            // of 3.
            body.applyCentralForce(f * body.getMass());
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            // An impulse changes the velocity at once, so the result goes through keepFree
            // straight away. The two force modes above only add to what Bullet gathers for its
            // next step.
            body.setLinearVelocity(b->keepFree(body.getLinearVelocity()));
            break;
        case ForceMode::VelocityChange:
            // Added straight to the velocity, so the mass plays no part.
            body.setLinearVelocity(b->keepFree(body.getLinearVelocity() + f));
            break;
    }
}

void Rigidbody::applyTorque(const glm::vec3& worldTorque, ForceMode mode) {
    BodyRecord* b = record();
    if (!b || b->kinematic)
        return;
    btRigidBody& body = *b->bullet;
    btVector3 t = toBt(worldTorque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        if (mode == ForceMode::VelocityChange) {
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            return;
        }
        // Torque = inertia × angular acceleration, in the body's own axes.
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        // Read from the right: the transpose, which is a rotation's inverse, takes the vector into
        // body axes, the inertia scales each axis, and the basis turns it back. With inertia (1,
        // 2, 3) and a body turned 90° about Z, a world (1, 0, 0) lies along the body's Y and comes
        // out as (2, 0, 0).
        t = basis * (body.getLocalInertia() * (basis.transpose() * t));
    }
    // Acceleration has become a plain torque by now and takes the else branch; VelocityChange has
    // already returned.
    if (mode == ForceMode::Impulse)
        body.applyTorqueImpulse(t);
    else
        body.applyTorque(t);
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                                   ForceMode mode) {
    BodyRecord* b = record();
    if (!b || b->kinematic)
        return;
    btRigidBody& body = *b->bullet;
    btVector3 f = toBt(force);
    // Bullet wants the offset from the centre of mass, not the world point. A force applied
    // exactly at the centre has a zero arm and causes no spin.
    const btVector3 arm = toBt(position) - body.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            // The mass factor cancels the mass for the straight motion only; the spin still
            // depends on the body's inertia.
            body.applyForce(f * body.getMass(), arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(f * body.getMass(), arm);
            break;
    }
}

void Rigidbody::addExplosionForce(float force, const glm::vec3& centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!record() || record()->kinematic)
        return;
    const glm::vec3 at = position();
    const float distance = glm::length(at - centre);
    if (radius > 0 && distance >= radius)
        return;
    // With radius 10, a body 4 away gets 1 - 4 / 10 = 0.6 of the force. The check above keeps the
    // share over 0, and a radius of 0 or less never reaches the division.
    const float share = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // Only the direction uses the lowered centre; the share keeps the distance to the real one.
    // With the centre at the origin and a modifier of 2, a body at (2, 0, 0) is pushed along (2,
    // 2, 0), 45° upwards.
    glm::vec3 away = at - (centre - glm::vec3(0.0f, upwardsModifier, 0.0f));
    // A body right on that point has no direction to normalise, so it is pushed straight up.
    away = glm::length(away) > 1e-6f ? glm::normalize(away) : glm::vec3(0.0f, 1.0f, 0.0f);
    applyForce(away * (force * share), mode);
}

glm::vec3 Rigidbody::position() const {
    // A linked body answers from Bullet's transform, an unlinked one from its object, and one
    // without an object reads as the origin.
    if (const BodyRecord* b = record())
        return toGlm(b->bullet->getWorldTransform().getOrigin());
    return object() ? object()->position() : glm::vec3(0.0f);
}

glm::quat Rigidbody::rotation() const {
    if (const BodyRecord* b = record())
        return toGlm(b->bullet->getWorldTransform().getRotation());
    return object() ? object()->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace px
