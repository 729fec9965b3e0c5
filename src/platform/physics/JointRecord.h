#pragma once
// Internal to the physics module.
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <memory>

#include "platform/scene/Handle.h"

namespace px {

class HingeJoint;
class Object;
struct BodyRecord;

// A hinge joint in the simulation. It waits (no constraint) while a body it needs is missing.
struct JointRecord {
    HingeJoint* joint = nullptr;  // valid while registered: the joint unregisters on disable
    Object* object = nullptr;
    HandleId jointId;
    BodyRecord* bodyA = nullptr;
    BodyRecord* bodyB = nullptr;  // null: the joint holds bodyA to the world
    std::unique_ptr<btHingeConstraint> constraint;
    bool queued = false;
    bool warned = false;
    size_t slot = 0;
};

}  // namespace px
