// Bodies made of the colliders below them, static colliders that follow their objects, and
// things added, removed, moved and re-parented while the world runs.
#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsTestWorld.h"

namespace px::test {
namespace {

class PhysicsHierarchy : public ::testing::Test {
protected:
    PhysicsTestWorld t;

    Object* ground() {
        Object* g = t.object("ground", {0, -0.5f, 0});
        groundCollider = t.box(g, {20, 1, 20});
        return g;
    }
    BoxCollider* groundCollider = nullptr;
};

TEST_F(PhysicsHierarchy, ChildCollidersBelongToTheNearestBodyAndTellItsHolder) {
    Object* floor = ground();
    ContactLog* floorLog = t.log(floor);
    Object* hero = t.object("hero", {0, 3, 0});
    Rigidbody* heroBody = t.body(hero);
    Object* foot = t.object("foot", {0, 2, 0}, hero);  // 1 below the hero's centre
    BoxCollider* footCollider = t.box(foot, {0.5f, 0.5f, 0.5f});
    ContactLog* heroLog = t.log(hero);
    ContactLog* footLog = t.log(foot);

    t.steps(1);
    EXPECT_EQ(footCollider->attachedRigidbody(), heroBody);
    t.steps(80);
    // The foot carries the hero: the body rests with its centre 1.25 above the floor.
    EXPECT_NEAR(hero->position().y, 1.25f, 0.03f);
    EXPECT_NEAR(foot->position().y, 0.25f, 0.03f);
    EXPECT_EQ(footLog->count("collisionEnter", groundCollider), 1);
    EXPECT_EQ(heroLog->count("collisionEnter", groundCollider), 1);
    ASSERT_EQ(floorLog->count("collisionEnter", footCollider), 1);
    for (const auto& e : floorLog->entries) {
        if (e.kind == "collisionEnter") {
            EXPECT_EQ(e.otherBody, heroBody);
        }
    }
}

TEST_F(PhysicsHierarchy, ABodyAddedToAChildTakesItsCollidersAndTheChildLeavesKeepingItsPose) {
    Object* hero = t.object("hero", {0, 5, 0});
    Rigidbody* heroBody = t.body(hero, 1, true);  // hangs still
    t.box(hero, {1, 1, 1});
    Object* arm = t.object("arm", {1, 5, 0}, hero);
    arm->setEulerAngles({0, 0, 30});
    BoxCollider* armCollider = t.box(arm, {0.8f, 0.2f, 0.2f});
    t.steps(2);
    ASSERT_EQ(armCollider->attachedRigidbody(), heroBody);

    Rigidbody* armBody = t.body(arm, 0.5f);
    EXPECT_EQ(armCollider->attachedRigidbody(), armBody);
    const glm::vec3 pose = arm->position();
    const glm::quat turn = arm->rotation();
    Object* pile = t.object("heroParts", {0, 0, 0});
    arm->setParent(pile, true);
    EXPECT_NEAR(glm::length(arm->position() - pose), 0.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(glm::dot(arm->rotation(), turn)), 1.0f, 1e-6f);

    const int n = 25;
    t.steps(n);
    EXPECT_EQ(hero->position(), glm::vec3(0, 5, 0));  // the kinematic hero did not move
    // The arm fell freely on its own: n steps of gravity from rest.
    const float dt = World::kFixedStep;
    EXPECT_NEAR(arm->position().y, pose.y - 9.81f * dt * dt * float(n * (n + 1) / 2), 1e-3f);
    EXPECT_NEAR(arm->position().x, 1.0f, 1e-3f);
    EXPECT_EQ(armCollider->attachedRigidbody(), armBody);
}

TEST_F(PhysicsHierarchy, AColliderMovedUnderANestedBodyJoinsIt) {
    Object* hero = t.object("hero", {0, 5, 0});
    Rigidbody* heroBody = t.body(hero, 1, true);
    Object* forearm = t.object("forearm", {1, 5, 0}, hero);
    Rigidbody* forearmBody = t.body(forearm);
    forearmBody->setUseGravity(false);
    Object* hand = t.object("hand", {2, 5, 0}, hero);
    BoxCollider* handCollider = t.box(hand, {0.2f, 0.2f, 0.2f});
    t.steps(1);
    ASSERT_EQ(handCollider->attachedRigidbody(), heroBody);
    hand->setParent(forearm, true);
    t.steps(1);
    EXPECT_EQ(handCollider->attachedRigidbody(), forearmBody);
    hand->setParent(hero, true);
    t.steps(1);
    EXPECT_EQ(handCollider->attachedRigidbody(), heroBody);
}

TEST_F(PhysicsHierarchy, APartGivenItsOwnBodyUnderAMovingBodyIsNotDraggedAlong) {
    // Breaking the hero apart: every part gets a body while still under the hero, for a step.
    Object* hero = t.object("hero", {0, 10, 0});
    Rigidbody* heroBody = t.body(hero);
    heroBody->setUseGravity(false);
    t.box(hero, {1, 1, 1});
    Object* part = t.object("part", {0, 12, 0}, hero);
    t.box(part, {0.5f, 0.5f, 0.5f});
    Rigidbody* partBody = t.body(part);
    partBody->setUseGravity(false);
    t.steps(1);
    heroBody->setVelocity({5, 0, 0});
    t.steps(10);
    EXPECT_NEAR(hero->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(part->position().x, 0.0f, 1e-4f);  // its own body, at rest
    EXPECT_NEAR(part->position().y, 12.0f, 1e-4f);
}

TEST_F(PhysicsHierarchy, StaticCollidersFollowTheirMovedObjectsAndParents) {
    Object* tower = t.object("tower", {0, 0, 0});
    Object* pipe = t.object("pipe", {2, 0, 0}, tower);
    auto* pipeCollider = pipe->addBehaviour<CylinderCollider>();
    pipeCollider->setRadius(0.5f);
    pipeCollider->setHeight(4);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({2, 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);

    tower->setPosition({0, 3, 0});  // the parent moves, the pipe goes with it
    ASSERT_TRUE(Physics::raycast({2, 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);
    EXPECT_EQ(hit.collider, pipeCollider);
    EXPECT_EQ(hit.rigidbody, nullptr);

    // A moved static pipe is met where it is now by a body that falls on it.
    Object* ball = t.object("ball", {2, 8, 0});
    t.body(ball);
    t.sphere(ball, 0.25f);
    ContactLog* ballLog = t.log(ball);
    t.steps(60);
    EXPECT_EQ(ballLog->count("collisionEnter", pipeCollider), 1);
    EXPECT_GT(ball->position().y, 4.9f);
}

// Static colliders are placed when their objects move, never looked at otherwise: every way a
// pose can change must reach them.
TEST_F(PhysicsHierarchy, StaticCollidersArePlacedAfterEveryKindOfMove) {
    Object* tower = t.object("tower", {0, 0, 0});
    Object* pipe = t.object("pipe", {2, 0, 0}, tower);
    auto* collider = pipe->addBehaviour<CylinderCollider>();
    collider->setHeight(4);
    Object* other = t.object("other", {0, 20, 0});
    auto topAt = [](float x) {
        RaycastHit hit;
        return Physics::raycast({x, 30, 0}, {0, -1, 0}, 60, Physics::kAllLayers, hit) ? hit.point.y
                                                                                      : -100.0f;
    };
    EXPECT_NEAR(topAt(2), 2.0f, 1e-3f);
    tower->setPosition({0, 1, 0});
    tower->setPosition({0, 2, 0});  // twice before anyone looked
    EXPECT_NEAR(topAt(2), 4.0f, 1e-3f);
    tower->setPosition({0, 3, 0});
    (void)pipe->localToWorld();  // someone else (the renderer) reads the pose first
    t.steps(1);
    EXPECT_NEAR(topAt(2), 5.0f, 1e-3f);
    collider->setEnabled(false);
    pipe->setLocalPosition({4, 0, 0});  // moved while out of the simulation
    collider->setEnabled(true);
    EXPECT_NEAR(topAt(4), 5.0f, 1e-3f);
    pipe->setParent(other, true);  // re-parented, keeping its pose, then the new parent moves
    other->setPosition({0, 21, 0});
    EXPECT_NEAR(topAt(4), 6.0f, 1e-3f);
    t.steps(1);
    other->setLocalScale({1, 2, 1});  // a scale rebuilds the shape where it is now
    EXPECT_NEAR(topAt(4), 21.0f - 2 * 17.0f + 2 * 2.0f, 1e-3f);
}

TEST_F(PhysicsHierarchy, CollidersAddedAndRemovedAtRunTime) {
    ground();
    Object* box = t.object("box", {0, 2, 0});
    Rigidbody* body = t.body(box);
    t.steps(10);
    EXPECT_LT(box->position().y, 2.0f);  // no collider: falls, meets nothing
    box->setPosition({0, 2, 0});
    body->setVelocity({0, 0, 0});
    BoxCollider* collider = t.box(box, {1, 1, 1});
    t.steps(80);
    EXPECT_NEAR(box->position().y, 0.5f, 0.03f);
    t.world.destroy(collider);
    t.steps(30);
    EXPECT_LT(box->position().y, -0.5f);  // fell through once its collider went
}

TEST_F(PhysicsHierarchy, MovingABodyByCodeTeleportsItAndKeepsItsSpeed) {
    Object* ball = t.object("ball", {0, 10, 0});
    Rigidbody* body = t.body(ball);
    t.sphere(ball, 0.5f);
    t.steps(10);
    const glm::vec3 speed = body->velocity();
    ball->setPosition({5, 20, 0});
    t.steps(1);
    EXPECT_NEAR(ball->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(ball->position().y,
                20.0f + (speed.y - 9.81f * World::kFixedStep) * World::kFixedStep, 1e-4f);
    EXPECT_NEAR(body->velocity().y, speed.y - 9.81f * World::kFixedStep, 1e-4f);
}

TEST_F(PhysicsHierarchy, ATriggerMadeSolidAndBackSwitchesItsNotices) {
    // The spring flight: the hero's collider is a trigger going up and solid once above the roof.
    Object* roof = t.object("roof", {0, 0, 0});
    BoxCollider* roofCollider = t.box(roof, {4, 0.5f, 4});
    Object* hero = t.object("hero", {0, 0, 0});
    t.body(hero, 1, true);
    BoxCollider* heroCollider = t.box(hero, {1, 1, 1}, true);
    ContactLog* heroLog = t.log(hero);
    Object* ball = t.object("ball", {0, 0.3f, 0});
    t.body(ball);
    t.sphere(ball, 0.2f);
    t.steps(2);
    EXPECT_EQ(heroLog->count("triggerEnter", roofCollider), 1);

    heroCollider->setTrigger(false);
    EXPECT_EQ(heroLog->count("triggerExit", roofCollider), 1);
    heroLog->clear();
    t.steps(2);
    // Solid and kinematic against a static roof: no collision notices (nothing to resolve),
    // but the dynamic ball inside it is met and pushed.
    EXPECT_EQ(heroLog->count("collisionEnter", roofCollider), 0);
    EXPECT_EQ(heroLog->count("triggerStay"), 0);
    EXPECT_GE(heroLog->count("collisionEnter"), 1);
    heroCollider->setTrigger(true);
    t.steps(1);
    EXPECT_EQ(heroLog->count("triggerEnter", roofCollider), 1);
}

TEST_F(PhysicsHierarchy, ChildCollidersFollowTheirObjectsInsideTheBody) {
    Object* hero = t.object("hero", {0, 0, 0});
    t.body(hero, 1, true);
    Object* hand = t.object("hand", {1, 0, 0}, hero);
    BoxCollider* handCollider = t.box(hand, {0.2f, 0.2f, 0.2f});
    t.steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({1, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, handCollider);
    hand->setLocalPosition({3, 1, 0});  // an animation moves the hand
    t.steps(1);
    EXPECT_FALSE(Physics::raycast({1, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers, hit));
    ASSERT_TRUE(Physics::raycast({3, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 1.1f, 1e-3f);
}

TEST_F(PhysicsHierarchy, ScaleAndCentreApplyToEveryShape) {
    struct Row {
        const char* what;
        glm::vec3 scale;
        glm::vec3 center;
        float expectedTop;  // where a ray from above meets the shape on the object's axis
    };
    // The object stands at x = 10 * row, y = 0; its rays come down at x = 10 * row.
    const Row rows[] = {
        {"box", {1, 3, 1}, {0, 0, 0}, 1.5f},
        {"box", {2, 2, 2}, {0, 1, 0}, 3.0f},     // the centre is scaled too
        {"sphere", {1, 2, 1}, {0, 0, 0}, 1.0f},  // the largest axis of the scale
        {"capsule", {1, 2, 1}, {0, 0, 0}, 2.0f},
        {"cylinder", {3, 0.5f, 1}, {0, 0, 0}, 0.5f},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        Object* o = t.object(row.what, {10.0f * float(i), 0, 0});
        o->setLocalScale(row.scale);
        Collider* c = nullptr;
        std::string what = row.what;
        if (what == "box")
            c = t.box(o, {1, 1, 1});
        if (what == "sphere")
            c = t.sphere(o, 0.5f);
        if (what == "capsule") {
            auto* capsule = o->addBehaviour<CapsuleCollider>();
            capsule->setRadius(0.25f);
            capsule->setHeight(2);
            c = capsule;
        }
        if (what == "cylinder") {
            auto* cylinder = o->addBehaviour<CylinderCollider>();
            cylinder->setRadius(0.5f);
            cylinder->setHeight(2);
            c = cylinder;
        }
        c->setCenter(row.center);
        RaycastHit hit;
        ASSERT_TRUE(
            Physics::raycast({10.0f * float(i), 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, hit))
            << i;
        EXPECT_EQ(hit.collider, c) << i;
        EXPECT_NEAR(hit.point.y, row.expectedTop, 2e-3f) << i << " " << row.what;
    }
    // Scaling at run time rebuilds the shape.
    Object* grown = t.object("grown", {100, 0, 0});
    t.box(grown, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({100, 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    grown->setLocalScale({1, 4, 1});
    ASSERT_TRUE(Physics::raycast({100, 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

TEST_F(PhysicsHierarchy, RemovingABodyLeavesItsCollidersStatic) {
    Object* crate = t.object("crate", {0, 5, 0});
    Rigidbody* body = t.body(crate);
    BoxCollider* collider = t.box(crate, {1, 1, 1});
    t.steps(5);
    const float y = crate->position().y;
    t.world.destroy(body);
    t.steps(10);
    EXPECT_EQ(crate->position().y, y);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, collider);
}

TEST_F(PhysicsHierarchy, ClonesGetTheirOwnSimulation) {
    Object* source = t.object("crate", {0, 5, 0});
    t.body(source, 2);
    t.box(source, {1, 1, 1});
    Object* copy = t.world.clone(source);
    copy->setPosition({3, 5, 0});
    t.steps(10);
    auto* copyBody = copy->getBehaviour<Rigidbody>();
    ASSERT_NE(copyBody, nullptr);
    EXPECT_TRUE(copyBody->isSimulated());
    EXPECT_EQ(copyBody->getMass(), 2.0f);
    EXPECT_NEAR(copy->position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(copy->position().y, source->position().y, 1e-5f);
    EXPECT_NE(copy->getBehaviour<BoxCollider>()->record(),
              source->getBehaviour<BoxCollider>()->record());
}

}  // namespace
}  // namespace px::test
