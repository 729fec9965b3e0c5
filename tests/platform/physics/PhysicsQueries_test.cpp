// Ray and sphere casts, as the pointer uses them to pick 3-D objects.
#include <gtest/gtest.h>

#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsTestWorld.h"

namespace px::test {
namespace {

class PhysicsQueries : public ::testing::Test {
protected:
    PhysicsQueries() {
        near = t.object("near", {0, 0, 5});
        nearCollider = t.box(near, {2, 2, 2});
        far = t.object("far", {0, 0, 10});
        farCollider = t.box(far, {2, 2, 2});
        zone = t.object("zone", {0, 0, 2});
        zoneCollider = t.box(zone, {2, 2, 2}, true);
        hero = t.object("hero", {5, 0, 5});
        heroBody = t.body(hero, 1, true);
        Object* hand = t.object("hand", {5, 0, 7}, hero);
        handCollider = t.sphere(hand, 0.5f);
    }

    PhysicsTestWorld t;
    Object* near = nullptr;
    Object* far = nullptr;
    Object* zone = nullptr;
    Object* hero = nullptr;
    BoxCollider* nearCollider = nullptr;
    BoxCollider* farCollider = nullptr;
    BoxCollider* zoneCollider = nullptr;
    SphereCollider* handCollider = nullptr;
    Rigidbody* heroBody = nullptr;
};

TEST_F(PhysicsQueries, ARayFindsTheNearestColliderAndCanPassTriggers) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, -5}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, zoneCollider);
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({0, 0, -5}, {0, 0, 1}, 100, Physics::kAllLayers, hit, false));
    EXPECT_EQ(hit.collider, nearCollider);
    EXPECT_EQ(hit.object, near);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::raycast({0, 0, -5}, {0, 0, 1}, 8.5f, Physics::kAllLayers, hit, false));
    EXPECT_FALSE(Physics::raycast({0, 0, -5}, {0, 0, -1}, 100, Physics::kAllLayers, hit));
}

TEST_F(PhysicsQueries, ARayNamesTheChildColliderOfABody) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({5, 5, 7}, {0, -1, 0}, 100, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, handCollider);
    EXPECT_EQ(hit.rigidbody, heroBody);
    EXPECT_EQ(hit.object->name(), "hand");
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
}

TEST_F(PhysicsQueries, AllHitsComeNearestFirst) {
    std::vector<RaycastHit> hits =
        Physics::raycastAll({0, 0, -5}, {0, 0, 1}, 100, Physics::kAllLayers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, zoneCollider);
    EXPECT_EQ(hits[1].collider, nearCollider);
    EXPECT_EQ(hits[2].collider, farCollider);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_LT(hits[1].distance, hits[2].distance);
}

TEST_F(PhysicsQueries, ASphereCastTouchesWhatARayWouldMiss) {
    RaycastHit hit;
    // Passing 1.3 beside the near box: a ray misses it, a ball of radius 0.5 grazes it.
    EXPECT_FALSE(Physics::raycast({1.3f, 0, -5}, {0, 0, 1}, 100, Physics::kAllLayers, hit, false));
    ASSERT_TRUE(
        Physics::sphereCast({1.3f, 0, -5}, 0.5f, {0, 0, 1}, 100, Physics::kAllLayers, hit, false));
    EXPECT_EQ(hit.collider, nearCollider);
    EXPECT_GT(hit.distance, 8.0f);
    EXPECT_LT(hit.distance, 9.0f);
}

TEST_F(PhysicsQueries, DestroyedCollidersAreNotHit) {
    t.world.destroy(zoneCollider);  // gone at once, even before the end of the frame
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, -5}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, nearCollider);
    t.world.destroy(near);
    ASSERT_TRUE(Physics::raycast({0, 0, -5}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, farCollider);
}

TEST_F(PhysicsQueries, LayerNamesComeFromTheSettings) {
    // The fixture's world read the game's settings: layer 0 is named there.
    EXPECT_EQ(Physics::nameToLayer(Physics::layerToName(0)), 0);
    EXPECT_EQ(Physics::nameToLayer("no such layer"), -1);
    EXPECT_EQ(Physics::layerMask({Physics::layerToName(0), "no such layer"}), 1u);
}

TEST_F(PhysicsQueries, TheSystemCountsWhatIsInTheSimulation) {
    auto* physics = t.world.system<PhysicsSystem>();
    ASSERT_NE(physics, nullptr);
    t.steps(2);
    EXPECT_EQ(physics->bodyCount(), 1u);
    EXPECT_EQ(physics->colliderCount(), 4u);
    EXPECT_EQ(physics->stepCount(), 2u);
    EXPECT_EQ(physics->touchingPairs(), 0u);  // the hero's hand touches nothing
}

// Lone boxes and cylinders are met by their exact surface, turned and scaled as their objects
// are; a ray that starts inside one is Bullet's to answer, as every other shape.
TEST(PhysicsRays, MeetTurnedBoxesAndCylindersOnTheirSurface) {
    PhysicsTestWorld t;
    Object* pipe = t.object("pipe", {0, 0, 0});  // radius 1, from y -2 to 2
    auto* upright = pipe->addBehaviour<CylinderCollider>();
    upright->setRadius(1);
    upright->setHeight(4);
    Object* lying = t.object("lying", {10, 0, 0});  // its axis along world x, scaled twice
    lying->setLocalEulerAngles({0, 0, 90});
    lying->setLocalScale({2, 2, 2});
    auto* lyingCylinder = lying->addBehaviour<CylinderCollider>();
    lyingCylinder->setRadius(0.5f);
    lyingCylinder->setHeight(2);
    Object* plate = t.object("plate", {0, 10, 0});
    plate->setLocalEulerAngles({0, 45, 0});
    t.box(plate, {2, 2, 2});
    const struct {
        glm::vec3 from, direction;
        bool met;
        glm::vec3 point, normal;
    } cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, true, {-1, 0, 0}, {-1, 0, 0}},      // the side
        {{0, 5, 0.5f}, {0, -1, 0}, true, {0, 2, 0.5f}, {0, 1, 0}},  // the top cap
        {{0, -5, 0}, {0, 1, 0}, true, {0, -2, 0}, {0, -1, 0}},      // the bottom cap
        {{-5, 0, 1.5f}, {1, 0, 0}, false, {}, {}},                  // beside it
        {{-5, 2.5f, 0}, {1, 0, 0}, false, {}, {}},                  // above it
        {{10, 5, 0}, {0, -1, 0}, true, {10, 1, 0}, {0, 1, 0}},      // the lying one's side
        {{5, 0, 0}, {1, 0, 0}, true, {8, 0, 0}, {-1, 0, 0}},        // and its end
        {{5, 10, 5},
         {-1, 0, -1},
         true,
         {0.70711f, 10, 0.70711f},
         {0.70711f, 0, 0.70711f}},                              // turned
        {{0, 14, 0}, {0, -1, 0}, true, {0, 11, 0}, {0, 1, 0}},  // the plate's top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z);
        RaycastHit hit;
        ASSERT_EQ(Physics::raycast(c.from, c.direction, 20, Physics::kAllLayers, hit), c.met);
        if (!c.met)
            continue;
        EXPECT_NEAR(glm::distance(hit.point, c.point), 0, 2e-3f);
        EXPECT_NEAR(hit.distance, glm::distance(c.from, c.point), 2e-3f);
        EXPECT_NEAR(glm::dot(glm::normalize(hit.normal), c.normal), 1, 1e-3f);
    }
    // From inside the pipe: Bullet's ray leaves the shape it starts in, as it always did.
    RaycastHit inside;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {1, 0, 0}, 20, Physics::kAllLayers, inside));
    EXPECT_EQ(inside.collider, lyingCylinder);
    EXPECT_NEAR(inside.distance, 8, 2e-3f);
}

TEST(PhysicsWithoutSystems, QueriesFindNothing) {
    World world(false);
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers, hit));
    EXPECT_TRUE(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 10, Physics::kAllLayers).empty());
    Object* o = world.createObject("box");
    auto* body = o->addBehaviour<Rigidbody>();
    o->addBehaviour<BoxCollider>();
    body->addForce({1, 0, 0});  // no simulation: ignored, no crash
    EXPECT_FALSE(body->isSimulated());
    world.frame(World::kFixedStep);
}

}  // namespace
}  // namespace px::test
