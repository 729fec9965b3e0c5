#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/ForceMode.h"
#include "platform/physics/Freeze.h"
#include "platform/physics/RecordLink.h"
#include "platform/scene/Behaviour.h"

namespace px {

struct BodyRecord;

// A simulated body. Its colliders are the enabled colliders on its object and below it, down to
// the next body (a compound body); the body's pose is written back to its object after every
// physics step, and moving the object by code moves (teleports) the body.
//
// Scene data: mass, drag, angularDrag, useGravity, kinematic, constraints (the sum of Freeze
// flags). At run time use the setters: they reach the simulation, the fields alone do not.
//
// A kinematic body is moved only by code (each move a jump, with no speed gained); dynamic bodies
// are pushed out of its way and it takes part in triggers. Making a body kinematic stops it where
// it is; making it dynamic again starts it at rest (a speed set after that is kept).
class Rigidbody : public Behaviour {
    PX_BEHAVIOUR(Rigidbody, Behaviour)
public:
    float getMass() const { return mass; }
    void setMass(float value);
    // Drag slows the body by the factor 1 / (1 + drag · dt) every step; 0 is none.
    float getDrag() const { return drag; }
    void setDrag(float value);
    float getAngularDrag() const { return angularDrag; }
    void setAngularDrag(float value);
    bool getUseGravity() const { return useGravity; }
    void setUseGravity(bool value);
    bool isKinematic() const { return kinematic; }
    void setKinematic(bool value);
    Freeze getConstraints() const { return constraints; }
    void setConstraints(Freeze value);
    // The position freezes along the axes of `axes` (a rotation in world space) instead of the
    // world's: a body held on a slanted line keeps to it whatever pulls it across. The rotation
    // freezes stay in world axes.
    void setConstraints(Freeze value, const glm::quat& axes);
    const glm::quat& getConstraintAxes() const { return constraintAxes; }

    // Velocity in world units a second; angular velocity in radians a second about world axes.
    // A body that is not in the simulation (disabled, inactive) reads zero and ignores sets;
    // a kinematic body ignores sets as well.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);

    // Forces and torques in world axes, or in the body's own axes (the Relative forms). A
    // continuous force acts over the next physics step only; call it every step to keep pushing.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: it also turns the body about its centre.
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    // A push away from `centre`, full at the centre and falling linearly to nothing at `radius`
    // (measured to the body's position). `upwardsModifier` moves the point the push seems to
    // come from down by that much, so bodies are thrown upwards as well. A radius of 0 or less
    // pushes at full force at any distance.
    void addExplosionForce(float force, const glm::vec3& centre, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // The body's pose in the simulation (its object's pose after the last step).
    glm::vec3 position() const;
    glm::quat rotation() const;
    // True while the body takes part in the simulation.
    bool isSimulated() const { return bool(record_); }

    void onEnable() override;
    void onDisable() override;

    BodyRecord* record() const { return record_.get(); }
    void link(BodyRecord* record) { record_.set(record); }

private:
    friend struct RigidbodyFields;
    void applyForce(const glm::vec3& worldForce, ForceMode mode);
    void applyTorque(const glm::vec3& worldTorque, ForceMode mode);

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool kinematic = false;
    Freeze constraints = Freeze::None;
    glm::quat constraintAxes{1.0f, 0.0f, 0.0f, 0.0f};
    RecordLink<BodyRecord> record_;
};

}  // namespace px
