// A trigger touches a collider while the gap between their surfaces is at most 0.01, whatever
// their shapes (each shape keeps part of its surface as Bullet's margin), and while they overlap
// however deeply.
#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsTestWorld.h"

namespace px::test {
namespace {

enum class Shape { Box, Sphere, Capsule, Cylinder };

// A shape whose surface reaches 0.5 above and below its object's centre along Y.
Collider* addShape(PhysicsTestWorld& t, Object* o, Shape shape, bool trigger) {
    Collider* c = nullptr;
    switch (shape) {
        case Shape::Box:
            c = t.box(o, {1, 1, 1}, trigger);
            break;
        case Shape::Sphere:
            c = t.sphere(o, 0.5f, trigger);
            break;
        case Shape::Capsule: {
            auto* capsule = o->addBehaviour<CapsuleCollider>();
            capsule->setRadius(0.25f);
            capsule->setHeight(1.0f);
            capsule->setTrigger(trigger);
            c = capsule;
            break;
        }
        case Shape::Cylinder: {
            auto* cylinder = o->addBehaviour<CylinderCollider>();
            cylinder->setRadius(0.4f);
            cylinder->setHeight(1.0f);
            cylinder->setTrigger(trigger);
            c = cylinder;
            break;
        }
    }
    return c;
}

struct TouchCase {
    const char* name;
    Shape trigger;
    Shape other;
    float gap;  // between the surfaces along Y; below 0 they overlap
    bool touching;
};

class TriggerTouch : public testing::TestWithParam<TouchCase> {};

TEST_P(TriggerTouch, FollowsTheGapBetweenTheSurfaces) {
    const TouchCase& c = GetParam();
    PhysicsTestWorld t;
    // The trigger rides on a kinematic body above a static collider, as the hero's reach does.
    Object* reach = t.object("reach", {0, 1.0f + c.gap, 0});
    t.body(reach, 1, true);
    addShape(t, reach, c.trigger, true);
    ContactLog* log = t.log(reach);
    Object* pipe = t.object("pipe", {0, 0, 0});
    Collider* pipeCollider = addShape(t, pipe, c.other, false);
    t.steps(3);
    EXPECT_EQ(log->count("triggerStay", pipeCollider), c.touching ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerTouch,
    testing::Values(
        TouchCase{"BoxOnCylinderJustApart", Shape::Box, Shape::Cylinder, 0.03f, false},
        TouchCase{"BoxOnCylinderWithinTheOffset", Shape::Box, Shape::Cylinder, 0.005f, true},
        TouchCase{"BoxDeepInACylinder", Shape::Box, Shape::Cylinder, -0.8f, true},
        TouchCase{"SphereOnBoxJustApart", Shape::Sphere, Shape::Box, 0.03f, false},
        TouchCase{"SphereOnBoxWithinTheOffset", Shape::Sphere, Shape::Box, 0.005f, true},
        TouchCase{"CapsuleOnSphereJustApart", Shape::Capsule, Shape::Sphere, 0.03f, false},
        TouchCase{"CapsuleInsideASphere", Shape::Capsule, Shape::Sphere, -0.9f, true},
        TouchCase{"CylinderOnCapsuleWithinTheOffset", Shape::Cylinder, Shape::Capsule, 0.005f,
                  true},
        TouchCase{"CylinderFarAboveABox", Shape::Cylinder, Shape::Box, 0.5f, false}),
    [](const testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace px::test
