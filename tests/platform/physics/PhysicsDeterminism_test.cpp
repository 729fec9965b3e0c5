// The same scene and the same input give the same transforms, bit for bit.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsTestWorld.h"

namespace px::test {
namespace {

// Pushes its body every fixed step, as the game's controllers do.
class Pusher : public Behaviour {
    PX_BEHAVIOUR(Pusher, Behaviour)
public:
    // The step within each cycle of 40 on which the body is pushed. runScene() hands out 0 to 11,
    // so no two bodies are pushed on the same step: phase 5 pushes on steps 5, 45, 85 and so on.
    int phase = 0;
    void fixedUpdate() override {
        auto* body = getBehaviour<Rigidbody>();
        // The world's step count is the only clock used, so the pushes fall on the same steps in
        // every run.
        uint64_t step = world().fixedStepCount();
        if (step % 40 == uint64_t(phase))
            body->addRelativeForce({0, 1600, 0});
        if (step % 25 == 0)
            body->addTorque({0, 3, 1});
        if (step == 250)
            body->setKinematic(true);
        if (step == 260)
            body->setKinematic(false);
    }
};

PX_REGISTER(Pusher) {}

// Takes the hash so far and returns it extended, so calls can be chained. Unsigned overflow wraps
// by definition, so the result is repeatable.
uint64_t mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;  // FNV-1a
    return hash;
}

// Hashes the raw bytes of the floats, so even 0 and -0, which compare equal, give different
// results. Children are visited in order, so their order counts too.
uint64_t hashTree(const Object* o, uint64_t hash) {
    glm::vec3 p = o->position();
    glm::quat q = o->rotation();
    hash = mix(hash, &p, sizeof p);
    hash = mix(hash, &q, sizeof q);
    for (const Object* c : o->children())
        hash = hashTree(c, hash);
    return hash;
}

struct Outcome {
    uint64_t hash = 1469598103934665603ull;
    int contacts = 0;
    float lowest = 0;
};

// A tower of pipes, bodies of every shape thrown about it, a motored lever and trigger zones.
Outcome runScene() {
    // Each call builds its own world, so nothing carries over from one run to the next.
    PhysicsTestWorld t;
    Object* tower = t.object("tower", {0, 0, 0});
    for (int i = 0; i < 60; ++i) {
        float a = float(i) * 0.7f;
        Object* pipe =
            t.object("pipe", {std::cos(a) * 2.0f, float(i) * 0.8f, std::sin(a) * 2.0f}, tower);
        pipe->setEulerAngles({0, float(i) * 40.0f, 90});
        auto* c = pipe->addBehaviour<CylinderCollider>();
        c->setRadius(0.3f);
        c->setHeight(3);
        // Every seventh pipe, from 0 to 56, also carries a trigger zone.
        if (i % 7 == 0)
            t.box(t.object("zone", pipe->position(), pipe), {1, 1, 1}, true);
    }
    // The box is 2 high and centred at -1, so the floor's surface lies at y = 0.
    Object* floor = t.object("floor", {0, -1, 0});
    t.box(floor, {40, 2, 40});
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 12; ++i) {
        Object* o = t.object("body", {std::sin(float(i)) * 1.5f, 20.0f + float(i) * 2.0f,
                                      std::cos(float(i)) * 1.5f});
        o->setEulerAngles({float(i) * 13.0f, float(i) * 7.0f, 0});
        Rigidbody* body = t.body(o, 0.5f + float(i) * 0.25f);
        body->setDrag(float(i % 3) * 0.2f);
        // Picks out bodies 0, 4 and 8, the same ones that get a plain box below.
        if (i % 4 == 0)
            body->setConstraints(Freeze::Rotation | Freeze::PositionZ);
        switch (i % 4) {
            case 0:
                t.box(o, {0.5f, 1, 0.5f});
                break;
            case 1:
                t.sphere(o, 0.4f);
                break;
            case 2: {
                auto* c = o->addBehaviour<CapsuleCollider>();
                c->setRadius(0.2f);
                c->setHeight(1);
                break;
            }
            default:
                // The collider sits on a child 0.4 to the side, so the body's shape is off its own
                // centre.
                t.box(t.object("arm", o->position() + glm::vec3(0.4f, 0, 0), o),
                      {0.6f, 0.2f, 0.2f});
        }
        t.box(t.object("trigger", o->position(), o), {1.2f, 1.2f, 1.2f}, true);
        o->addBehaviour<Pusher>()->phase = i;
        logs.push_back(t.log(o));
    }
    Object* lever = t.object("lever", {4, 2, 0});
    t.body(lever, 2);
    t.box(lever, {2, 0.2f, 0.2f});
    auto* hinge = lever->addBehaviour<HingeJoint>();
    hinge->setAxis({0, 0, 1});
    hinge->setMotor(120, 50);
    hinge->setUseMotor(true);
    hinge->setLimits(-60, 60);
    hinge->setUseLimits(true);

    // Long enough to run past steps 250 to 260, where the pushers make their bodies kinematic and
    // then dynamic again.
    t.steps(500);
    Outcome out;
    for (const Object* root : t.world.roots())
        out.hash = hashTree(root, out.hash);
    // Starts above any height in the scene, so the first body replaces it.
    out.lowest = 1e9f;
    for (ContactLog* log : logs) {
        out.contacts += int(log->entries.size());
        out.lowest = std::min(out.lowest, log->object()->position().y);
    }
    return out;
}

TEST(PhysicsDeterminism, TheSameSceneRunTwiceEndsBitForBitTheSame) {
    Outcome first = runScene();
    Outcome second = runScene();
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.contacts, second.contacts);
    // The run did something worth comparing: bodies fell, met things and came to the floor.
    EXPECT_GT(first.contacts, 500);
    // The bodies start at heights of 20 to 42, so a lowest point under 5 means that at least one
    // fell more than 15.
    EXPECT_LT(first.lowest, 5.0f);
}

}  // namespace
}  // namespace px::test
