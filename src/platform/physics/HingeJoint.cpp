/*
 * Ties the hinge component to the physics scene, which adds it on enable and removes it on
 * disable. Setters store their value first and then notify the scene: a new body, anchor or axis
 * goes through rebuild, while limits and motor go through applySettings. Without a linked record
 * both do nothing, so the value just stays in the field.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/scene/Object.h"

namespace px {

struct HingeJointFields {
    static void describe(ClassBuilder<HingeJoint>& r) {
        PX_FIELD(connectedBody);
        PX_FIELD(anchor);
        PX_FIELD(axis);
        PX_FIELD(useLimits);
        PX_FIELD(minAngle);
        PX_FIELD(maxAngle);
        PX_FIELD(useMotor);
        PX_FIELD(motorTargetVelocity);
        PX_FIELD(motorForce);
        PX_FIELD(motorFreeSpin);
    }
};

PX_REGISTER(HingeJoint) {
    HingeJointFields::describe(r);
}

void HingeJoint::onEnable() {
    if (PhysicsScene* scene = PhysicsScene::of(world()))
        scene->addJoint(*this);
}

void HingeJoint::onDisable() {
    if (PhysicsScene* scene = PhysicsScene::of(world()))
        scene->removeJoint(*this);
}

void HingeJoint::setConnectedBody(Rigidbody* body) {
    connectedBody = Handle<Rigidbody>(body);
    rebuild();
}

void HingeJoint::setAnchor(const glm::vec3& value) {
    anchor = value;
    rebuild();
}

void HingeJoint::setAxis(const glm::vec3& value) {
    axis = value;
    rebuild();
}

void HingeJoint::setUseLimits(bool value) {
    useLimits = value;
    applySettings();
}

void HingeJoint::setLimits(float minDegrees, float maxDegrees) {
    minAngle = minDegrees;
    maxAngle = maxDegrees;
    applySettings();
}

void HingeJoint::setUseMotor(bool value) {
    useMotor = value;
    applySettings();
}

void HingeJoint::setMotor(float targetVelocity, float force, bool freeSpin) {
    motorTargetVelocity = targetVelocity;
    motorForce = force;
    motorFreeSpin = freeSpin;
    applySettings();
}

// A record alone is not enough: its constraint is null while the joint waits for a body, and angle
// and velocity go on to dereference it.
bool HingeJoint::isSimulated() const {
    return record() && record()->constraint;
}

float HingeJoint::angle() const {
    if (!isSimulated())
        return 0;
    return glm::degrees(record()->constraint->getHingeAngle());
}

float HingeJoint::velocity() const {
    if (!isSimulated())
        return 0;
    const JointRecord& j = *record();
    const btRigidBody& a = j.constraint->getRigidBodyA();
    const btRigidBody& b = j.constraint->getRigidBodyB();
    // The hinge axis is the Z axis of the joint's frame in body A.
    const btVector3 axisWorld =
        a.getWorldTransform().getBasis() * j.constraint->getAFrame().getBasis().getColumn(2);
    // Only the spin of A relative to B along the axis counts. If A turns at 2 and B at 0.5 radians
    // a second about it, the result is 1.5, or about 85.9 degrees a second; it is negative when B
    // turns faster.
    return glm::degrees((a.getAngularVelocity() - b.getAngularVelocity()).dot(axisWorld));
}

// The scene is used without a null test, unlike in onEnable and onDisable, so a linked record must
// imply that the world has its scene.
void HingeJoint::rebuild() {
    if (JointRecord* j = record())
        PhysicsScene::of(world())->jointChanged(*j);
}

void HingeJoint::applySettings() {
    if (JointRecord* j = record())
        PhysicsScene::of(world())->applyJointSettings(*j);
}

}  // namespace px
