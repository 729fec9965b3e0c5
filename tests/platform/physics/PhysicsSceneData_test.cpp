// Bodies, colliders and joints written in scene data like any behaviour.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/DataError.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsAssets.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/World.h"

namespace px::test {
namespace {

// Loads one scene holding bodies, colliders and a hinge, and compares the parsed fields with their
// expected values before any step runs. It then steps the same world, so the values are also shown
// to work together in the simulation. The assets are declared before the world, so the world is
// destroyed first.
TEST(PhysicsSceneData, EveryFieldIsReadAndTheSceneRuns) {
    PhysicsAssets assets;
    World world;
    world.loadSceneNow("physics_sample");

    Object* hero = world.findRoot("hero");
    ASSERT_NE(hero, nullptr);
    auto* body = hero->getBehaviour<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getMass(), 2.5f);
    EXPECT_FLOAT_EQ(body->getDrag(), 0.1f);
    EXPECT_FLOAT_EQ(body->getAngularDrag(), 0.2f);
    EXPECT_TRUE(body->getUseGravity());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(body->getConstraints(), Freeze::Rotation);
    // The body is in the simulation as soon as the load returns, before the first frame.
    EXPECT_TRUE(body->isSimulated());
    auto* capsule = hero->getBehaviour<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->getRadius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule->getHeight(), 1.6f);
    EXPECT_EQ(capsule->getDirection(), 1);
    // The centre sits 0.1 up and half the height is 0.8, so the foot is at 0.1 - 0.8 = -0.7, the
    // resting height checked below.
    EXPECT_EQ(capsule->getCenter(), glm::vec3(0, 0.1f, 0));
    auto* trigger = hero->findChild("trigger")->getBehaviour<BoxCollider>();
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_EQ(trigger->getSize(), glm::vec3(1, 0.6f, 1));
    // A collider on a child object belongs to the body of its parent, while the pipe, a root
    // without a body, reports null.
    EXPECT_EQ(trigger->attachedRigidbody(), body);
    EXPECT_EQ(hero->findChild("head")->getBehaviour<SphereCollider>()->attachedRigidbody(), body);
    auto* pipe = world.findRoot("pipe")->getBehaviour<CylinderCollider>();
    EXPECT_FLOAT_EQ(pipe->getHeight(), 4.0f);
    EXPECT_EQ(pipe->attachedRigidbody(), nullptr);

    Object* lever = world.findRoot("lever");
    auto* hinge = lever->getBehaviour<HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->getConnectedBody(), world.findRoot("frame")->getBehaviour<Rigidbody>());
    EXPECT_EQ(hinge->getAnchor(), glm::vec3(0, 1, 0));
    EXPECT_EQ(hinge->getAxis(), glm::vec3(0, 0, 1));
    EXPECT_TRUE(hinge->getUseLimits());
    EXPECT_EQ(hinge->getMinAngle(), -30.0f);
    EXPECT_EQ(hinge->getMaxAngle(), 45.0f);
    EXPECT_TRUE(hinge->getUseMotor());
    EXPECT_EQ(hinge->getMotorTargetVelocity(), 90.0f);
    EXPECT_EQ(hinge->getMotorForce(), 20.0f);
    EXPECT_FALSE(hinge->getMotorFreeSpin());

    // Each frame advances one fixed step. At 90 degrees a second the lever needs about half a
    // second to reach 45, well within this run.
    for (int i = 0; i < 100; ++i)
        world.frame(World::kFixedStep);
    // The hero stood up and landed on the ground on his capsule (its foot 0.7 below his centre).
    EXPECT_NEAR(hero->position().y, 0.7f, 0.05f);
    // Exact equality holds because the scene freezes the hero's rotation, so landing cannot tip
    // him.
    EXPECT_EQ(hero->eulerAngles(), glm::vec3(0.0f));
    // The motor drove the lever to its upper limit and it holds there.
    EXPECT_TRUE(hinge->isSimulated());
    EXPECT_NEAR(hinge->angle(), 45.0f, 2.0f);
}

TEST(PhysicsSceneData, TheSettingsOfTheAssetFolderAreApplied) {
    PhysicsAssets assets;
    World world;
    // Gravity differs from the 9.81 the other physics tests expect, so this value must come from
    // the asset folder.
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, -5, 0));
    EXPECT_EQ(Physics::nameToLayer("Hero"), 8);
    EXPECT_EQ(Physics::layerToName(9), "HeroFalling");
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(3, 9));
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(8, 8));
    // Ignoring is set per pair: layer 9 passes through layer 3, but layer 8 still meets it, which
    // lets the hero land.
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(8, 3));
    EXPECT_EQ(Physics::layerMask({"Hero", "Ground"}), (1u << 8) | (1u << 3));
}

// Both rows share one world, so a failed load must also leave it fit for the next attempt.
TEST(PhysicsSceneData, BadPhysicsDataFailsWithItsPlace) {
    PhysicsAssets assets;
    World world;
    struct Row {
        const char* scene;
        const char* message;
    } rows[] = {
        {"physics_bad_field", "unknown field \"mas\" of Rigidbody"},
        {"physics_abstract_collider", "\"Collider\" cannot be made on its own"},
    };
    for (const Row& row : rows) {
        try {
            world.loadSceneNow(row.scene);
            // Records a failure without leaving the loop, so the remaining row still runs.
            ADD_FAILURE() << row.scene << " loaded";
        } catch (const DataError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(std::string("scenes/") + row.scene + ".json"), std::string::npos)
                << what;
            EXPECT_NE(what.find(row.message), std::string::npos) << what;
        }
    }
    // A load that throws leaves no half-built root objects behind.
    EXPECT_EQ(world.roots().size(), 0u);
}

}  // namespace
}  // namespace px::test
