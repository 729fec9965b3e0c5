// The physics behaviour the game is built on, one row per promise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/physics/CylinderCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsTestWorld.h"

namespace px::test {
namespace {

constexpr float kDt = World::kFixedStep;

bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---- triggers ----

void triggerStayEveryStepEnterAndExitOnce(PhysicsTestWorld& t) {
    Object* zone = t.object("zone", {0, 0, 0});
    BoxCollider* zoneCollider = t.box(zone, {4, 4, 4}, true);
    ContactLog* zoneLog = t.log(zone);
    // Kinematic bodies against a static trigger: the pair Bullet's own filter would skip.
    Object* a = t.object("a", {-1, 0, 0});
    Object* b = t.object("b", {1, 0, 0});
    t.body(a, 1, true);
    t.body(b, 1, true);
    SphereCollider* aCollider = t.sphere(a, 0.5f);
    SphereCollider* bCollider = t.sphere(b, 0.5f);
    ContactLog* aLog = t.log(a);

    t.steps(5);
    EXPECT_EQ(zoneLog->count("triggerEnter", aCollider), 1);
    EXPECT_EQ(zoneLog->count("triggerEnter", bCollider), 1);
    EXPECT_EQ(zoneLog->count("triggerStay", aCollider), 5);  // the first step included
    EXPECT_EQ(zoneLog->count("triggerStay", bCollider), 5);
    EXPECT_EQ(aLog->count("triggerEnter", zoneCollider), 1);
    EXPECT_EQ(aLog->count("triggerStay", zoneCollider), 5);
    // Every step has its own stay for each pair (the world counts a fixed step once it is over).
    for (uint64_t step = 0; step < 5; ++step) {
        int stays = 0;
        for (const auto& e : zoneLog->entries)
            if (e.kind == "triggerStay" && e.step == step)
                ++stays;
        EXPECT_EQ(stays, 2) << "step " << step;
    }

    a->setPosition({10, 0, 0});
    t.steps(4);
    EXPECT_EQ(zoneLog->count("triggerExit", aCollider), 1);
    EXPECT_EQ(aLog->count("triggerExit", zoneCollider), 1);
    EXPECT_EQ(zoneLog->count("triggerStay", aCollider), 5);
    EXPECT_EQ(zoneLog->count("triggerStay", bCollider), 9);
    EXPECT_EQ(zoneLog->count("triggerExit", bCollider), 0);
}

void triggerOnKinematicBodyMeetsStaticPipe(PhysicsTestWorld& t) {
    // The hero's reach volume rides on his kinematic body and must see the pipe he hangs on.
    Object* pipe = t.object("pipe", {0, 0, 0});
    auto* pipeCollider = pipe->addBehaviour<CylinderCollider>();
    pipeCollider->setRadius(0.3f);
    pipeCollider->setHeight(4);
    Object* hero = t.object("hero", {0.5f, 0, 0});
    t.body(hero, 1, true);
    Object* reach = t.object("trigger", {0.5f, 0, 0}, hero);
    t.box(reach, {1, 1, 1}, true);
    ContactLog* heroLog = t.log(hero);  // the object holding the body hears its triggers

    t.steps(3);
    EXPECT_EQ(heroLog->count("triggerEnter", pipeCollider), 1);
    EXPECT_EQ(heroLog->count("triggerStay", pipeCollider), 3);
    EXPECT_EQ(heroLog->count("collisionEnter"), 0);
}

// ---- collisions ----

void collisionEnterNamesTheOtherObject(PhysicsTestWorld& t) {
    Object* ground = t.object("ground", {0, -0.5f, 0});
    BoxCollider* groundCollider = t.box(ground, {10, 1, 10});
    ContactLog* groundLog = t.log(ground);
    Object* ball = t.object("ball", {0, 2, 0});
    Rigidbody* ballBody = t.body(ball);
    SphereCollider* ballCollider = t.sphere(ball, 0.5f);
    ContactLog* ballLog = t.log(ball);

    t.steps(60);
    ASSERT_EQ(ballLog->count("collisionEnter"), 1);
    const ContactLog::Entry* enter = nullptr;
    for (const auto& e : ballLog->entries)
        if (e.kind == "collisionEnter")
            enter = &e;
    EXPECT_EQ(enter->other, groundCollider);
    EXPECT_EQ(enter->otherObject, ground);
    EXPECT_EQ(enter->otherBody, nullptr);
    ASSERT_FALSE(enter->contacts.empty());
    EXPECT_NEAR(enter->contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
    EXPECT_NEAR(enter->contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(enter->contacts[0].thisCollider, ballCollider);

    ASSERT_EQ(groundLog->count("collisionEnter", ballCollider), 1);
    for (const auto& e : groundLog->entries)
        if (e.kind == "collisionEnter") {
            EXPECT_EQ(e.otherObject, ball);
            EXPECT_EQ(e.otherBody, ballBody);
            ASSERT_FALSE(e.contacts.empty());
            EXPECT_NEAR(e.contacts[0].normal.y, -1.0f, 1e-3f);
        }
    // Resting on the ground: it stays in touch, no flicker of exits and enters.
    ballLog->clear();
    t.steps(50);
    EXPECT_EQ(ballLog->count("collisionStay"), 50);
    EXPECT_EQ(ballLog->count("collisionEnter"), 0);
    EXPECT_EQ(ballLog->count("collisionExit"), 0);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
}

// ---- forces ----

void continuousForceAlongOwnUp(PhysicsTestWorld& t) {
    // The release throw: a force of 1600 along the hero's own up axis for one step.
    const float masses[] = {0.5f, 1.0f, 2.5f, 80.0f};
    const glm::vec3 turns[] = {{0, 0, 0}, {0, 0, 90}, {30, 0, 0}, {20, 45, -60}};
    for (float mass : masses)
        for (const glm::vec3& turn : turns) {
            Object* hero = t.object("hero", {0, 0, 0});
            hero->setEulerAngles(turn);
            Rigidbody* body = t.body(hero, mass);
            body->setUseGravity(false);
            body->setAngularDrag(0);
            t.sphere(hero, 0.5f);
            t.steps(1);
            body->addRelativeForce({0, 1600, 0});
            t.steps(1);
            const glm::vec3 expected = hero->up() * (1600.0f * kDt / mass);
            const glm::vec3 got = body->velocity();
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(got[i], expected[i], 1e-4f * std::max(1.0f, std::fabs(expected[i])))
                    << "mass " << mass << " turn " << turn.x << "," << turn.y << "," << turn.z;
            t.steps(1);  // the force acted for one step only
            EXPECT_NEAR(glm::length(body->velocity() - got), 0.0f, 1e-5f);
            t.world.destroy(hero);
            t.steps(1);
        }
}

void forceModesGiveTheirSpeeds(PhysicsTestWorld& t) {
    struct Row {
        ForceMode mode;
        float expectedSpeed;  // for a push of 10 on a body of mass 4
    } rows[] = {
        {ForceMode::Force, 10 * kDt / 4},
        {ForceMode::Acceleration, 10 * kDt},
        {ForceMode::Impulse, 10.0f / 4},
        {ForceMode::VelocityChange, 10},
    };
    for (const Row& row : rows) {
        Object* o = t.object("box", {0, 0, 0});
        Rigidbody* body = t.body(o, 4);
        body->setUseGravity(false);
        t.box(o, {1, 1, 1});
        t.steps(1);
        body->addForce({10, 0, 0}, row.mode);
        t.steps(1);
        EXPECT_NEAR(body->velocity().x, row.expectedSpeed, 1e-4f * row.expectedSpeed)
            << int(row.mode);
        t.world.destroy(o);
        t.steps(1);
    }
    // Torques: the modes that do not depend on the body's inertia give exact turning speeds.
    const std::pair<ForceMode, float> torques[] = {
        {ForceMode::Acceleration, 10 * kDt},
        {ForceMode::VelocityChange, 10},
    };
    for (const auto& [mode, expectedSpin] : torques) {
        Object* o = t.object("ball", {0, 0, 0});
        Rigidbody* body = t.body(o, 4);
        body->setUseGravity(false);
        body->setAngularDrag(0);
        t.sphere(o, 0.5f);
        t.steps(1);
        body->addRelativeTorque({0, 10, 0}, mode);
        t.steps(1);
        EXPECT_NEAR(body->angularVelocity().y, expectedSpin, 1e-3f * expectedSpin) << int(mode);
        t.world.destroy(o);
        t.steps(1);
    }
}

// ---- kinematic ----

void kinematicHoldsStillAndResumesUnderGravity(PhysicsTestWorld& t) {
    Object* o = t.object("hero", {0, 10, 0});
    Rigidbody* body = t.body(o);
    t.sphere(o, 0.5f);
    t.steps(10);
    ASSERT_LT(body->velocity().y, -1.0f);

    body->setKinematic(true);
    const glm::vec3 held = o->position();
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    for (int i = 0; i < 10; ++i) {
        body->addForce({100, 100, 0});
        body->addForce({0, 5, 0}, ForceMode::Impulse);
        body->addTorque({0, 50, 0});
        body->setVelocity({3, 3, 3});
        t.steps(1);
    }
    EXPECT_EQ(o->position(), held);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    // Moved by code, a kinematic body jumps: it is there at once and gains no speed.
    const glm::vec3 moved = held + glm::vec3(1, 0, 0);
    o->setPosition(moved);
    t.steps(1);
    EXPECT_EQ(o->position(), moved);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));

    body->setKinematic(false);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));  // starts at rest
    t.steps(1);
    EXPECT_NEAR(body->velocity().y, -9.81f * kDt, 1e-4f);
    EXPECT_LT(o->position().y, moved.y);
}

// ---- freezes ----

void freezesHold(PhysicsTestWorld& t) {
    const Freeze rows[] = {
        Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation,
        Freeze::PositionY,
        Freeze::Rotation,
        Freeze::All,
    };
    for (Freeze freeze : rows) {
        Object* o = t.object("hero", {1.25f, 3.5f, -2.75f});
        o->setEulerAngles({10, 20, 30});
        Rigidbody* body = t.body(o);
        body->setConstraints(freeze);
        t.box(o, {1, 2, 0.5f});
        const glm::vec3 start = o->position();
        const glm::quat turn = o->rotation();
        for (int i = 0; i < 30; ++i) {
            body->addForce({40, 25, -30});
            body->addTorque({5, -7, 3});
            body->addForceAtPosition({0, 0, 20}, o->position() + glm::vec3(0.5f, 0.5f, 0));
            t.steps(1);
        }
        const glm::vec3 end = o->position();
        const Freeze axes[] = {Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ};
        for (int i = 0; i < 3; ++i) {
            if (has(freeze, axes[i])) {
                EXPECT_TRUE(sameBits(end[i], start[i])) << "axis " << i << " of " << int(freeze);
            } else {
                EXPECT_NE(end[i], start[i]) << "axis " << i << " of " << int(freeze);
            }
        }
        if (has(freeze, Freeze::Rotation)) {
            EXPECT_EQ(o->rotation(), turn) << int(freeze);
        } else {
            EXPECT_GT(std::fabs(glm::dot(o->rotation(), turn) - 1.0f), 1e-6f) << int(freeze);
        }
        t.world.destroy(o);
        t.steps(1);
    }
}

// Freezes along axes of their own: a body frozen across a line tilted 45 degrees about x keeps to
// that line whatever pushes it, gains along it only gravity's share, and after a move by code
// keeps to the line through its new place.
void freezesInOwnAxesHoldTheBodyOnItsLine(PhysicsTestWorld& t) {
    const glm::quat axes = glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0));
    const glm::vec3 along = axes * glm::vec3(0, 1, 0);
    Object* o = t.object("hero", {0, 10, 1});
    Rigidbody* body = t.body(o);
    body->setConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation, axes);
    t.box(o, {0.6f, 1.3f, 0.6f});
    auto offLine = [&](const glm::vec3& from) {
        const glm::vec3 d = o->position() - from;
        return glm::length(d - glm::dot(d, along) * along);
    };
    glm::vec3 start = o->position();
    const int steps = 25;
    for (int i = 0; i < steps; ++i) {
        body->addForce({40, 30, -30});  // across the line only
        t.steps(1);
    }
    EXPECT_LT(offLine(start), 1e-4f);
    const float g = 9.81f * std::cos(glm::radians(45.0f));
    EXPECT_NEAR(glm::dot(body->velocity(), along), -g * kDt * steps, 1e-3f);
    EXPECT_NEAR(glm::length(body->velocity()), g * kDt * steps, 1e-3f);

    body->setVelocity({0, 0, 5});
    EXPECT_NEAR(glm::dot(body->velocity(), along), 5 * along.z, 1e-5f);
    EXPECT_NEAR(glm::length(body->velocity()), std::fabs(5 * along.z), 1e-5f);

    o->setPosition({2, 3, 4});
    start = o->position();
    t.steps(10);
    EXPECT_LT(offLine(start), 1e-4f);
    EXPECT_GT(glm::distance(o->position(), start), 0.1f);
}

// ---- explosion ----

void explosionFallsOffWithDistance(PhysicsTestWorld& t) {
    const float radius = 20, force = 800;
    const float shares[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.5f};
    std::vector<Rigidbody*> bodies;
    for (float share : shares) {
        Object* o = t.object("part", {share * radius, 0, 5.0f * float(bodies.size())});
        Rigidbody* body = t.body(o);
        body->setUseGravity(false);
        t.sphere(o, 0.1f);
        bodies.push_back(body);
    }
    t.steps(1);
    for (size_t i = 0; i < bodies.size(); ++i)
        bodies[i]->addExplosionForce(force, glm::vec3(0, 0, 5.0f * float(i)), radius);
    t.steps(1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        float expected = shares[i] < 1 ? force * (1 - shares[i]) * kDt : 0.0f;
        const glm::vec3 v = bodies[i]->velocity();
        EXPECT_NEAR(glm::length(v), expected, 1e-3f) << "at " << shares[i] << " of the radius";
        if (expected > 0 && shares[i] > 0) {
            EXPECT_GT(v.x, 0.0f);  // pushed away
        }
    }
    // The upward modifier lifts the push.
    Object* o = t.object("lifted", {5, 0, 100});
    Rigidbody* lifted = t.body(o);
    lifted->setUseGravity(false);
    t.sphere(o, 0.1f);
    t.steps(1);
    lifted->addExplosionForce(force, {0, 0, 100}, radius, 5);
    t.steps(1);
    EXPECT_GT(lifted->velocity().y, 0.5f * lifted->velocity().x);
}

// ---- layers ----

void layerMatrixFiltersContactsAndRays(PhysicsTestWorld& t) {
    Physics::ignoreLayerCollision(8, 9, true);
    Object* floorA = t.object("floorA", {0, 0, 0});
    floorA->setLayer(9);
    BoxCollider* floorACollider = t.box(floorA, {4, 1, 4});
    Object* floorB = t.object("floorB", {10, 0, 0});
    floorB->setLayer(9);
    t.box(floorB, {4, 1, 4});
    Object* ghost = t.object("ghost", {0, 2, 0});  // layer 8 ignores the floor
    ghost->setLayer(8);
    t.body(ghost);
    t.sphere(ghost, 0.4f);
    ContactLog* ghostLog = t.log(ghost);
    Object* ball = t.object("ball", {10, 2, 0});
    ball->setLayer(10);
    t.body(ball);
    t.sphere(ball, 0.4f);
    ContactLog* ballLog = t.log(ball);
    Object* zone = t.object("zone", {0, 5, 20});  // a trigger on layer 9
    zone->setLayer(9);
    t.box(zone, {2, 2, 2}, true);
    Object* passer = t.object("passer", {0, 5, 20});
    passer->setLayer(8);
    t.body(passer, 1, true);
    t.sphere(passer, 0.5f);
    ContactLog* passerLog = t.log(passer);

    t.steps(60);
    EXPECT_EQ(ghostLog->entries.size(), 0u);
    EXPECT_LT(ghost->position().y, -1.0f);  // fell through
    EXPECT_EQ(ballLog->count("collisionEnter"), 1);
    EXPECT_GT(ball->position().y, 0.5f);  // landed
    EXPECT_EQ(passerLog->entries.size(), 0u);

    RaycastHit hit;
    EXPECT_TRUE(Physics::raycast({1.5f, 5, 0}, {0, -1, 0}, 10, 1u << 9, hit));
    EXPECT_EQ(hit.collider, floorACollider);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_FALSE(Physics::raycast({1.5f, 5, 0}, {0, -1, 0}, 10, 1u << 8, hit));
    EXPECT_TRUE(Physics::raycast({1.5f, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers, hit));
    EXPECT_FALSE(Physics::raycast({1.5f, 5, 0}, {0, -1, 0}, 10, ~(1u << 9), hit));

    // A layer changed at run time takes effect: the passer moved to layer 10 meets the zone.
    passer->setLayer(10);
    t.steps(1);
    EXPECT_EQ(passerLog->count("triggerEnter"), 1);
}

// ---- hinge ----

void hingeMotorTurnsAtTargetSpeed(PhysicsTestWorld& t) {
    const float targets[] = {90, -45, 120};
    for (float target : targets) {
        Object* lever = t.object("lever", {0, 3, 0});
        Rigidbody* body = t.body(lever, 2);
        body->setAngularDrag(0);
        t.box(lever, {2, 0.2f, 0.2f});
        auto* hinge = lever->addBehaviour<HingeJoint>();
        hinge->setAxis({0, 1, 0});  // along gravity: the motor alone turns it
        hinge->setMotor(target, 500);
        hinge->setUseMotor(true);
        t.steps(50);
        EXPECT_NEAR(hinge->velocity(), target, 0.5f) << target;
        EXPECT_NEAR(body->angularVelocity().y, glm::radians(target), 0.01f) << target;
        EXPECT_NEAR(lever->position().y, 3.0f, 0.05f);  // held at the anchor against gravity
        // About one second at speed: nearly target degrees turned (a step or two of spin-up).
        float turned = hinge->angle();
        EXPECT_NEAR(turned, std::remainder(target, 360.0f), std::fabs(target) * 0.06f) << target;
        // Motor off: the hinge turns on freely; motor on with 0: it stops.
        hinge->setUseMotor(false);
        t.steps(10);
        EXPECT_NEAR(hinge->velocity(), target, 1.0f);
        hinge->setMotor(0, 500);
        hinge->setUseMotor(true);
        t.steps(10);
        EXPECT_NEAR(hinge->velocity(), 0.0f, 0.5f);
        t.world.destroy(lever);
        t.steps(1);
    }
}

// ---- destruction ----

void colliderDestroyedMidContactYieldsExit(PhysicsTestWorld& t) {
    Object* zone = t.object("zone", {0, 0, 0});
    t.box(zone, {4, 4, 4}, true);
    ContactLog* zoneLog = t.log(zone);
    Object* visitor = t.object("visitor", {0, 0, 0});
    t.body(visitor, 1, true);
    SphereCollider* visitorCollider = t.sphere(visitor, 0.5f);
    ContactLog* visitorLog = t.log(visitor);
    t.steps(2);
    ASSERT_EQ(zoneLog->count("triggerStay", visitorCollider), 2);

    size_t visitorEntries = visitorLog->entries.size();
    t.world.destroy(visitor);
    // At once, while the collider's memory is still there: the zone hears the exit.
    EXPECT_EQ(zoneLog->count("triggerExit", visitorCollider), 1);
    EXPECT_EQ(visitorLog->entries.size(), visitorEntries);  // nothing into the destroyed side
    t.steps(3);
    EXPECT_EQ(zoneLog->count("triggerExit"), 1);
    EXPECT_EQ(zoneLog->count("triggerStay"), 2);
}

void destroyedInACallbackIsNotCalledAgain(PhysicsTestWorld& t) {
    // A pipe's trigger destroys the hero part that entered it; the part touches two triggers in
    // the same step and must hear nothing after its destruction.
    Object* first = t.object("first", {-0.5f, 0, 0});
    t.box(first, {2, 2, 2}, true);
    ContactLog* firstLog = t.log(first);
    Object* second = t.object("second", {0.5f, 0, 0});
    t.box(second, {2, 2, 2}, true);
    ContactLog* secondLog = t.log(second);
    Object* part = t.object("part", {0, 0, 0});
    t.body(part, 1, true);
    t.sphere(part, 0.5f);
    // The part's log goes with the part: what it heard is kept outside it.
    std::vector<std::string> partHeard;
    t.log(part)->react = [&](const ContactLog::Entry& e) { partHeard.push_back(e.kind); };
    firstLog->react = [&](const ContactLog::Entry& e) {
        if (e.kind == "triggerEnter")
            t.world.destroy(const_cast<Object*>(e.otherObject));
    };
    t.steps(1);
    // The part heard nothing: it was destroyed by the first notice, before its own turn came.
    EXPECT_TRUE(partHeard.empty());
    EXPECT_EQ(firstLog->count("triggerExit"), 1);
    // The second trigger was never told of the part: no enter, no stay, and so no exit.
    EXPECT_EQ(secondLog->entries.size(), 0u);
    t.steps(3);
    EXPECT_EQ(firstLog->count("triggerStay"), 0);
    EXPECT_EQ(secondLog->entries.size(), 0u);
}

void colliderRemovedAloneDuringAStepLeavesAtOnce(PhysicsTestWorld& t) {
    // A glass pipe's collider is destroyed in the hero's contact callback ("it cannot be
    // grabbed again") and must leave before the next step of the same frame.
    Object* glass = t.object("glass", {0, 0, 0});
    BoxCollider* glassCollider = t.box(glass, {1, 4, 1});
    Object* hero = t.object("hero", {0.5f, 0, 0});
    t.body(hero, 1, true);
    Object* reach = t.object("trigger", {0, 0, 0}, hero);
    t.box(reach, {1, 1, 1}, true);
    ContactLog* heroLog = t.log(hero);
    heroLog->react = [&](const ContactLog::Entry& e) {
        if (e.kind == "triggerEnter" && e.other == glassCollider)
            t.world.destroy(glassCollider);
    };
    t.world.frame(4 * kDt);  // one frame, four fixed steps
    EXPECT_EQ(heroLog->count("triggerEnter"), 1);
    EXPECT_EQ(heroLog->count("triggerStay"), 0);  // the collider was gone before the stay
    EXPECT_EQ(heroLog->count("triggerExit"), 1);  // at the next step of the same frame
    t.steps(2);
    EXPECT_EQ(heroLog->entries.size(), 2u);
}

void disablingAColliderInContactSendsExit(PhysicsTestWorld& t) {
    Object* zone = t.object("zone", {0, 0, 0});
    BoxCollider* zoneCollider = t.box(zone, {4, 4, 4}, true);
    ContactLog* zoneLog = t.log(zone);
    Object* visitor = t.object("visitor", {0, 0, 0});
    t.body(visitor, 1, true);
    SphereCollider* visitorCollider = t.sphere(visitor, 0.5f);
    ContactLog* visitorLog = t.log(visitor);
    t.steps(2);
    visitorCollider->setEnabled(false);
    EXPECT_EQ(zoneLog->count("triggerExit", visitorCollider), 1);
    EXPECT_EQ(visitorLog->count("triggerExit", zoneCollider), 1);  // still alive: told too
    t.steps(2);
    EXPECT_EQ(zoneLog->count("triggerStay"), 2);
    visitorCollider->setEnabled(true);
    t.steps(1);
    EXPECT_EQ(zoneLog->count("triggerEnter", visitorCollider), 2);
    // Deactivating the object is a disable too.
    visitor->setActive(false);
    EXPECT_EQ(zoneLog->count("triggerExit", visitorCollider), 2);
}

struct Row {
    const char* name;
    std::function<void(PhysicsTestWorld&)> run;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"TriggerStayEveryStepEnterAndExitOnce", triggerStayEveryStepEnterAndExitOnce},
        {"TriggerOnKinematicBodyMeetsStaticPipe", triggerOnKinematicBodyMeetsStaticPipe},
        {"CollisionEnterNamesTheOtherObject", collisionEnterNamesTheOtherObject},
        {"ContinuousForceAlongOwnUpGivesForceTimesStepOverMass", continuousForceAlongOwnUp},
        {"ForceModesGiveTheirSpeeds", forceModesGiveTheirSpeeds},
        {"KinematicHoldsStillAndResumesUnderGravity", kinematicHoldsStillAndResumesUnderGravity},
        {"FreezesHold", freezesHold},
        {"FreezesInOwnAxesHoldTheBodyOnItsLine", freezesInOwnAxesHoldTheBodyOnItsLine},
        {"ExplosionFallsOffWithDistance", explosionFallsOffWithDistance},
        {"LayerMatrixFiltersContactsAndRays", layerMatrixFiltersContactsAndRays},
        {"HingeMotorTurnsAtTargetSpeed", hingeMotorTurnsAtTargetSpeed},
        {"ColliderDestroyedMidContactYieldsExit", colliderDestroyedMidContactYieldsExit},
        {"DestroyedInACallbackIsNotCalledAgain", destroyedInACallbackIsNotCalledAgain},
        {"ColliderRemovedAloneDuringAStepLeavesAtOnce",
         colliderRemovedAloneDuringAStepLeavesAtOnce},
        {"DisablingAColliderInContactSendsExit", disablingAColliderInContactSendsExit},
    };
    return table;
}

class PhysicsSemantics : public ::testing::TestWithParam<size_t> {};

TEST_P(PhysicsSemantics, Holds) {
    PhysicsTestWorld t;
    rows()[GetParam()].run(t);
}

INSTANTIATE_TEST_SUITE_P(Rows, PhysicsSemantics, ::testing::Range<size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(rows()[info.param].name);
                         });

}  // namespace
}  // namespace px::test
