// Hinge joints: limits, motors that may spin free, two bodies, and breaking by removal.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsTestWorld.h"

namespace px::test {
namespace {

class PhysicsJoints : public ::testing::Test {
protected:
    // A bar hanging from a hinge at its top end, turning about the world Z axis.
    HingeJoint* hangingBar(const glm::vec3& top, float mass = 1) {
        bar = t.object("bar", top - glm::vec3(0, 1, 0));
        barBody = t.body(bar, mass);
        barBody->setAngularDrag(0);
        t.box(bar, {0.2f, 2, 0.2f});
        auto* hinge = bar->addBehaviour<HingeJoint>();
        hinge->setAnchor({0, 1, 0});
        hinge->setAxis({0, 0, 1});
        return hinge;
    }

    PhysicsTestWorld t;
    Object* bar = nullptr;
    Rigidbody* barBody = nullptr;
};

TEST_F(PhysicsJoints, LimitsStopTheMotor) {
    HingeJoint* hinge = hangingBar({0, 5, 0});
    hinge->setLimits(-20, 35);
    hinge->setUseLimits(true);
    hinge->setMotor(200, 100);
    hinge->setUseMotor(true);
    t.steps(60);
    EXPECT_NEAR(hinge->angle(), 35.0f, 1.5f);
    hinge->setMotor(-200, 100);
    t.steps(60);
    EXPECT_NEAR(hinge->angle(), -20.0f, 1.5f);
    // The top end stays on the anchor all along.
    EXPECT_NEAR(glm::length(bar->transformPoint({0, 1, 0}) - glm::vec3(0, 5, 0)), 0.0f, 0.02f);
}

TEST_F(PhysicsJoints, AFreeSpinningMotorDoesNotBrake) {
    struct Row {
        bool freeSpin;
        bool expectBraked;
    } rows[] = {{false, true}, {true, false}};
    for (const Row& row : rows) {
        HingeJoint* hinge = hangingBar({10.0f * float(row.freeSpin), 5, 0});
        barBody->setUseGravity(false);
        hinge->setMotor(30, 50, row.freeSpin);
        hinge->setUseMotor(true);
        t.steps(20);
        ASSERT_NEAR(hinge->velocity(), 30.0f, 0.5f);
        // A kick makes it turn faster than the motor's target (a spin about the bar's centre
        // becomes a quarter of that about its end, where the hinge holds it).
        barBody->addTorque({0, 0, glm::radians(600.0f)}, ForceMode::VelocityChange);
        t.steps(10);
        if (row.expectBraked) {
            EXPECT_NEAR(hinge->velocity(), 30.0f, 0.5f);
        } else {
            EXPECT_GT(hinge->velocity(), 120.0f);
        }
    }
}

TEST_F(PhysicsJoints, RemovingTheJointBreaksIt) {
    HingeJoint* hinge = hangingBar({0, 5, 0});
    t.steps(30);
    EXPECT_NEAR(bar->position().y, 4.0f, 0.02f);  // hangs from the anchor
    t.world.destroy(hinge);
    t.steps(30);
    EXPECT_LT(bar->position().y, 3.0f);  // falls free
}

TEST_F(PhysicsJoints, DisablingTheMotorLetsTheBarSwingBack) {
    HingeJoint* hinge = hangingBar({0, 5, 0});
    hinge->setMotor(90, 100);
    hinge->setUseMotor(true);
    t.steps(40);
    ASSERT_GT(hinge->angle(), 45.0f);
    hinge->setUseMotor(false);
    // Gravity pulls it back down through the bottom: within a swing it passes below 20 degrees.
    float lowest = hinge->angle();
    for (int i = 0; i < 150; ++i) {
        t.steps(1);
        lowest = std::min(lowest, hinge->angle());
    }
    EXPECT_LT(lowest, 20.0f);
}

TEST_F(PhysicsJoints, TwoBodiesTurnAboutTheSharedAxisAndAGoneBodyLeavesTheJointWaiting) {
    Object* frame = t.object("frame", {0, 5, 0});
    Rigidbody* frameBody = t.body(frame, 1, true);
    t.box(frame, {0.5f, 0.5f, 0.5f});
    HingeJoint* hinge = hangingBar({0, 4, 0});
    hinge->setConnectedBody(frameBody);
    EXPECT_EQ(hinge->getConnectedBody(), frameBody);
    t.steps(20);
    EXPECT_TRUE(hinge->isSimulated());
    // The kinematic frame is moved by code, a little every step; the bar follows on its hinge.
    for (int i = 0; i < 60; ++i) {
        frame->translate({0.05f, 0, 0});
        t.steps(1);
    }
    t.steps(100);
    EXPECT_NEAR(bar->transformPoint({0, 1, 0}).x, 3.0f, 0.05f);
    EXPECT_NEAR(bar->transformPoint({0, 1, 0}).y, 4.0f, 0.05f);
    t.world.destroy(frame);
    t.steps(1);
    EXPECT_FALSE(hinge->isSimulated());  // waits for a body that will not come back
    const float before = bar->position().y;
    t.steps(25);
    EXPECT_LT(bar->position().y, before - 1.0f);  // and the bar falls free
}

TEST_F(PhysicsJoints, AJointWithoutABodyWaitsForOne) {
    Object* lever = t.object("lever", {0, 3, 0});
    t.box(lever, {1, 0.2f, 0.2f});
    auto* hinge = lever->addBehaviour<HingeJoint>();
    t.steps(2);
    EXPECT_FALSE(hinge->isSimulated());
    EXPECT_EQ(hinge->angle(), 0.0f);
    t.body(lever);
    t.steps(2);
    EXPECT_TRUE(hinge->isSimulated());
}

}  // namespace
}  // namespace px::test
