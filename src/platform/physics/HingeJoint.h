#pragma once
#include <glm/glm.hpp>

#include "platform/physics/RecordLink.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {

struct JointRecord;

// A hinge between the rigid body on this object and another body (or the world): the two turn
// about one axis through one point. The angle counts from the pose at which the joint was made,
// positive by the right-hand rule about the axis.
//
// Scene data: connectedBody (a Rigidbody, or null for the world), anchor and axis (in this
// object's local space), useLimits, minAngle and maxAngle (degrees), useMotor,
// motorTargetVelocity (degrees a second), motorForce (the most torque the motor gives),
// motorFreeSpin (the motor only speeds the hinge up, never brakes it).
// Removing (destroying or disabling) the joint breaks it.
class HingeJoint : public Behaviour {
    PX_BEHAVIOUR(HingeJoint, Behaviour)
public:
    Rigidbody* getConnectedBody() const { return connectedBody.get(); }
    // True when the joint is meant to hold another body (which may be gone by now).
    bool connectsToBody() const { return connectedBody.isSet(); }
    void setConnectedBody(Rigidbody* body);
    const glm::vec3& getAnchor() const { return anchor; }
    void setAnchor(const glm::vec3& value);
    const glm::vec3& getAxis() const { return axis; }
    void setAxis(const glm::vec3& value);

    bool getUseLimits() const { return useLimits; }
    void setUseLimits(bool value);
    float getMinAngle() const { return minAngle; }
    float getMaxAngle() const { return maxAngle; }
    void setLimits(float minDegrees, float maxDegrees);

    bool getUseMotor() const { return useMotor; }
    void setUseMotor(bool value);
    float getMotorTargetVelocity() const { return motorTargetVelocity; }
    float getMotorForce() const { return motorForce; }
    bool getMotorFreeSpin() const { return motorFreeSpin; }
    void setMotor(float targetVelocity, float force, bool freeSpin = false);

    // The current angle in degrees and the turning speed in degrees a second (0 while the joint
    // is not in the simulation).
    float angle() const;
    float velocity() const;
    bool isSimulated() const;

    void onEnable() override;
    void onDisable() override;

    JointRecord* record() const { return record_.get(); }
    void link(JointRecord* record) { record_.set(record); }

private:
    friend struct HingeJointFields;
    // Rebuilds the joint in the simulation (its frame or its bodies changed).
    void rebuild();
    // Passes limits and motor settings on to a joint in the simulation.
    void applySettings();

    Handle<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    bool useLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    bool useMotor = false;
    float motorTargetVelocity = 0.0f;
    float motorForce = 0.0f;
    bool motorFreeSpin = false;
    RecordLink<JointRecord> record_;
};

}  // namespace px
