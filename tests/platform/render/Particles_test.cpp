// Particle systems: counts and lifetimes, bursts and cycles, stopping, space, hits.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/ParticleHitQuery.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

using px::ParticleSystem;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Makes an object with a particle system whose particles all start at speed 1, as the pair is a
// range from lowest to highest. The world owns it, so the pointer is good only as long as the
// object lives.
ParticleSystem* addSystem(px::World& world, const std::string& name = "Effect") {
    auto* ps = world.createObject(name)->addBehaviour<ParticleSystem>();
    ps->startSpeed = {1, 1};
    return ps;
}

void run(px::World& world, float seconds) {
    // Rounded, not cut off: 0.25 / kFrame may come out a hair under 15, and cutting would lose a
    // whole frame.
    int frames = int(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i)
        world.frame(kFrame);
}

// The ground as physics would report it: the plane y = 0, on layer 0.
bool groundQuery(px::World&, const glm::vec3& from, const glm::vec3& to, int layerMask,
                 px::ParticleHit& hit, px::Object* ground) {
    // A hit needs layer 0 in the mask, a start on or above the plane and an end below it. Ending
    // exactly at y = 0 is not yet a hit.
    if (!(layerMask & 1) || from.y < 0 || to.y >= 0)
        return false;
    // The fraction of the way at which y reaches 0: from 0.25 to -0.25 it is 0.25 / 0.5 = 0.5. The
    // test above leaves from.y >= 0 and to.y < 0, so the divisor is above 0.
    float t = from.y / (from.y - to.y);
    hit.object = ground;
    hit.point = from + (to - from) * t;
    hit.normal = {0, 1, 0};
    return true;
}

// Puts the flat ground in place of physics. The query is installed for the whole process and not
// for one world, so every test that installs it must take it out again.
class GroundHits : public ::testing::Test {
protected:
    void SetUp() override {
        ground = world.createObject("Ground");
        // The query keeps its own copy of this pointer. Giving the member a new object later does
        // not reach it, so the query must then be installed anew.
        px::Object* g = ground;
        px::ParticleHitQuery::install(
            [g](px::World& w, const glm::vec3& a, const glm::vec3& b, int mask,
                px::ParticleHit& hit) { return groundQuery(w, a, b, mask, hit, g); });
    }
    // Runs before the members are destroyed, so no query is left holding a pointer to an object of
    // a dead world.
    void TearDown() override { px::ParticleHitQuery::install(nullptr); }
    px::World world;
    px::Object* ground = nullptr;
};

}  // namespace

// Counts what it hears, and may destroy what it is told to.
class HitListener : public px::Behaviour {
    PX_BEHAVIOUR(HitListener, px::Behaviour)
public:
    int hits = 0;
    int* tally = nullptr;  // outlives the listener, for listeners that destroy themselves
    std::vector<std::string> names;
    bool destroyOwnObject = false;
    bool destroyOther = false;
    void onParticleCollision(px::Object& other) override {
        // All the counting comes before any destroying, because the listener may be gone with its
        // object once destroy() is called.
        ++hits;
        if (tally)
            ++*tally;
        names.push_back(other.name());
        if (destroyOwnObject)
            world().destroy(object());
        if (destroyOther)
            world().destroy(&other);
    }
};
PX_REGISTER(HitListener) {}

TEST(Particles, ARateAndALifetimeGiveASteadyCount) {
    px::World world;
    ParticleSystem* ps = addSystem(world);
    ps->rate = 20;
    ps->lifetime = {0.5f, 0.5f};
    // 20 a second for 0.25 s makes 5, and none has reached the age of 0.5 yet. The margin of 1
    // allows for where the frames happen to fall.
    run(world, 0.25f);
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    run(world, 2.0f);
    // Twenty a second, each living half a second: ten at any time.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    for (const auto& p : ps->particles())
        EXPECT_LT(p.age, p.lifetime);
}

// The particles live 10 seconds, so none dies during the test and the count is the sum of all
// bursts so far.
TEST(Particles, BurstsGoOutAtTheirTimeInEveryCycle) {
    px::World world;
    ParticleSystem* ps = addSystem(world);
    ps->rate = 0;
    ps->duration = 1;
    ps->lifetime = {10, 10};
    ps->bursts = {{0.0f, 5}, {0.5f, 3}};
    ps->play();
    // One frame past time 0 fires the burst of 5. Half a second on, the one at 0.5 adds 3, and
    // half a second after that the new cycle adds 5 more: 5, 8, 13.
    world.frame(kFrame);
    EXPECT_EQ(ps->particleCount(), 5);
    run(world, 0.5f);
    EXPECT_EQ(ps->particleCount(), 8);
    run(world, 0.5f);  // the second cycle begins
    EXPECT_EQ(ps->particleCount(), 13);
    // One long frame over several short cycles fires each cycle's bursts.
    ps->stopAndClear();
    ps->duration = 0.1f;
    ps->bursts = {{0.05f, 1}};
    ps->play();
    // Cycles of 0.1 with a burst at 0.05 fire at 0.05 and 0.15 within 0.22 seconds. The next would
    // be at 0.25, so there are two.
    world.frame(0.22f);
    EXPECT_EQ(ps->particleCount(), 2);
}

// Emission ends at 0.5, and the last particle, living 0.3, is dead by about 0.8. The checks at
// 0.55 and 0.95 fall on either side of that: first no action yet, then the action done.
TEST(Particles, AOneShotSystemStopsEmittingAndRunsItsStopActionAfterItsLastParticle) {
    struct Case {
        px::ParticleStopAction action;
        bool activeAfter, aliveAfter;
    };
    const Case cases[] = {{px::ParticleStopAction::None, true, true},
                          {px::ParticleStopAction::Disable, false, true},
                          {px::ParticleStopAction::Destroy, false, false}};
    for (const Case& c : cases) {
        px::World world;
        ParticleSystem* ps = addSystem(world);
        // In the Destroy case ps points to nothing at the end. The handle gives null instead, so
        // the object is asked for through it.
        px::Handle<px::Object> object = ps->object()->handle();
        ps->looping = false;
        ps->duration = 0.5f;
        ps->rate = 40;
        ps->lifetime = {0.3f, 0.3f};
        ps->stopAction = c.action;
        run(world, 0.55f);
        ASSERT_TRUE(object.get());
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_GT(ps->particleCount(), 0) << "particles live out their lives";
        EXPECT_TRUE(object->activeSelf());
        run(world, 0.4f);
        EXPECT_EQ(object.get() != nullptr, c.aliveAfter) << int(c.action);
        if (object.get()) {
            EXPECT_EQ(object->activeSelf(), c.activeAfter) << int(c.action);
        }
    }
}

// stop() only ends emission, and the system counts as playing until its last particle dies.
// stopAndClear() ends both at once.
TEST(Particles, StopLetsParticlesLiveOutAndStopAndClearRemovesThem) {
    px::World world;
    ParticleSystem* ps = addSystem(world);
    ps->rate = 50;
    ps->lifetime = {1, 1};
    run(world, 0.5f);
    int before = ps->particleCount();
    ASSERT_GT(before, 10);
    ps->stop();
    world.frame(kFrame);
    // The oldest particle is half a second into a life of one second, so a single frame removes
    // none. Any change would mean it is still emitting.
    EXPECT_EQ(ps->particleCount(), before);
    EXPECT_TRUE(ps->isPlaying());
    run(world, 1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->play();
    run(world, 0.5f);
    ps->stopAndClear();
    EXPECT_EQ(ps->particleCount(), 0);
    // An extra frame, to show that the system was stopped and not only emptied.
    world.frame(kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Particles, EmissionStopsAtMaxParticles) {
    px::World world;
    ParticleSystem* ps = addSystem(world);
    ps->rate = 1e6f;
    ps->lifetime = {5, 5};
    ps->maxParticles = 250;
    // The rate asks for 1,000,000 x 0.25 = 250,000 particles, and 250 are made. The direct emit()
    // below must keep to the same limit.
    world.frame(0.25f);
    EXPECT_EQ(ps->particleCount(), 250);
    ps->emit(100);
    EXPECT_EQ(ps->particleCount(), 250);
    ps->maxParticles = 2000000000;  // brought down to the engine's limit
    ps->rate = 1e30f;               // more than any whole number holds
    // Turning a float too large for an integer into one is undefined in C++, so the amount has to
    // be limited while it is still a float.
    world.frame(0.25f);
    EXPECT_EQ(ps->particleCount(), ParticleSystem::kParticleLimit);
}

// A cycle without length never moves the time on, so a loop that steps from cycle to cycle would
// not end.
TEST(Particles, BadTimesNeverHangOrPoisonTheSimulation) {
    px::World world;
    ParticleSystem* ps = addSystem(world);
    ps->duration = 0;  // a cycle of no length, looping
    ps->bursts = {{0.0f, 1}};
    ps->lifetime = {-1, 0};  // particles that never live are never made
    world.frame(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->lifetime = {1, 1};
    // NaN compares false with everything, so a check such as dt <= 0 lets it through. simulate()
    // is called directly here because it must hold up by itself, whatever the world does with its
    // frame times.
    ps->simulate(std::nanf(""));
    ps->simulate(-1);
    ps->simulate(INFINITY);
    world.frame(kFrame);
    for (const auto& p : ps->particles()) {
        EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y) &&
                    std::isfinite(p.position.z));
        EXPECT_TRUE(std::isfinite(p.age));
    }
}

TEST(Particles, WorldSpaceParticlesStayBehindAMovingEmitterAndLocalOnesGoWithIt) {
    for (bool worldSpace : {true, false}) {
        px::World world;
        ParticleSystem* ps = addSystem(world);
        ps->worldSpace = worldSpace;
        ps->rate = 0;
        ps->startSpeed = {0, 0};
        ps->lifetime = {10, 10};
        // Emitted at the origin, before the object moves. With no speed, the place it ends up
        // depends only on the space it is kept in.
        ps->emit(1);
        ps->object()->setPosition({5, 0, 0});
        world.frame(kFrame);
        ASSERT_EQ(ps->particleCount(), 1);
        glm::vec3 at = ps->worldPosition(ps->particles()[0]);
        EXPECT_NEAR(at.x, worldSpace ? 0.0f : 5.0f, 1e-5f) << (worldSpace ? "world" : "local");
    }
}

// Emission goes along the object's own +Y, here turned to world +X. First the spread of the cone
// is measured, then a particle without starting speed shows gravity alone.
TEST(Particles, ParticlesLeaveAlongTheObjectsUpAxisWithinTheConeAndFallWithGravity) {
    px::World world;
    ParticleSystem* ps = addSystem(world);
    ps->object()->setLocalEulerAngles({0, 0, -90});  // +Y turned to +X
    ps->coneAngle = 20;
    ps->startSpeed = {4, 4};
    ps->rate = 0;
    ps->emit(200);
    world.frame(kFrame);
    for (const auto& p : ps->particles()) {
        // The angle between the velocity and the axis, so coneAngle is the largest lean from the
        // axis, not the full opening. The extra 0.1 is for rounding.
        float angle =
            glm::degrees(std::acos(glm::dot(glm::normalize(p.velocity), glm::vec3(1, 0, 0))));
        EXPECT_LE(angle, 20.0f + 0.1f);
    }
    ps->stopAndClear();
    ps->coneAngle = 0;
    ps->startSpeed = {0, 0};
    ps->gravity = 1;
    ps->emit(1);
    run(world, 0.5f);
    // gravity is a multiple of 9.81: half a second gives about -4.9 in speed and 0.5 x 9.81 x 0.25
    // = 1.2 units of fall, hence below -1.
    EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f * 0.5f, 0.2f);
    EXPECT_LT(ps->worldPosition(ps->particles()[0]).y, -1.0f);
}

TEST(Particles, SizeAndColourFollowTheirKeysOverLife) {
    px::World world;
    ParticleSystem* ps = addSystem(world);
    ps->startColor = {1, 1, 1, 1};
    // The keys are spread evenly over the life: three lie at 0, 0.5 and 1, two at 0 and 1.
    ps->colorOverLife = {{1, 1, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 0}};
    ps->sizeOverLife = {1, 0};
    ParticleSystem::Particle p;
    p.lifetime = 2;
    p.size = 0.4f;
    p.age = 0;
    EXPECT_EQ(ps->colorOf(p), glm::vec4(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(ps->sizeOf(p), 0.4f);
    p.age = 0.5f;  // a quarter of its life: half way between the first two keys
    EXPECT_EQ(ps->colorOf(p), glm::vec4(1, 0.5f, 0, 1));
    // A quarter of the way from 1 to 0 is 0.75, times the particle's own size of 0.4 gives 0.3.
    EXPECT_FLOAT_EQ(ps->sizeOf(p), 0.3f);
    // At the very end of life the last key must be used, with no reach for one after it.
    p.age = 2;
    EXPECT_EQ(ps->colorOf(p), glm::vec4(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(ps->sizeOf(p), 0.0f);
}

TEST(Particles, ACloneStartsAFreshRunAndPausedTimeFreezesScaledSystems) {
    px::World world;
    ParticleSystem* ps = addSystem(world);
    ps->lifetime = {5, 5};
    ps->rate = 100;
    run(world, 0.2f);
    ASSERT_GT(ps->particleCount(), 0);
    // The settings are copied but the running particles are not, so the clone starts empty.
    px::Object* copy = world.clone(ps->object());
    EXPECT_EQ(copy->getBehaviour<ParticleSystem>()->particleCount(), 0);

    int count = ps->particleCount();
    world.setTimeScale(0);
    run(world, 0.2f);
    // With a lifetime of 5 no particle dies in this test, so an unchanged count means nothing was
    // emitted.
    EXPECT_EQ(ps->particleCount(), count);
    ps->unscaledTime = true;
    run(world, 0.2f);
    EXPECT_GT(ps->particleCount(), count);
}

// Switching off clears the particles, and switching on starts the cycle from 0 even though it had
// already run for 0.1 seconds.
TEST(Particles, ReactivatingAnObjectClearsAndReplaysItsSystem) {
    px::World world;
    ParticleSystem* ps = addSystem(world);
    ps->looping = false;
    ps->duration = 0.2f;
    ps->lifetime = {0.1f, 0.1f};
    ps->rate = 100;
    ps->stopAction = px::ParticleStopAction::Disable;
    run(world, 0.1f);
    ASSERT_GT(ps->particleCount(), 0);
    ps->object()->setActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->object()->setActive(true);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_FLOAT_EQ(ps->cycleTime(), 0.0f);
    // The replay runs its whole cycle, then the stop action switches the object off.
    run(world, 0.25f);
    EXPECT_TRUE(ps->object()->activeSelf());
    run(world, 0.1f);
    EXPECT_FALSE(ps->object()->activeSelf());
}

TEST_F(GroundHits, ParticlesThatHitAColliderDieAndEveryBehaviourHearsOncePerObject) {
    ParticleSystem* ps = addSystem(world);
    auto* listener = ps->object()->addBehaviour<HitListener>();
    ps->object()->setLocalPosition({0, 1, 0});
    ps->object()->setLocalEulerAngles({180, 0, 0});  // straight down
    ps->coneAngle = 0;
    ps->startSpeed = {30, 30};
    ps->rate = 0;
    ps->lifetime = {5, 5};
    ps->collide = true;
    ps->emit(10);
    // Half a unit a frame from a height of 1: the third step crosses the ground.
    world.frame(kFrame);
    // The second step ends at height 0, which the ground query does not yet take as a crossing.
    world.frame(kFrame);
    EXPECT_EQ(listener->hits, 0);
    world.frame(kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(listener->hits, 1) << "ten hits on one object in one step are one notice";
    EXPECT_EQ(listener->names, std::vector<std::string>{"Ground"});
    // The records of a step are kept until the next.
    EXPECT_EQ(ps->collisionsWith(*ground).size(), 10u);
    world.frame(kFrame);
    EXPECT_EQ(ps->collisionsWith(*ground).size(), 0u);
    // Old records must not be announced a second time.
    EXPECT_EQ(listener->hits, 1);
}

TEST_F(GroundHits, TheHitPointsOfAStepAreListed) {
    ParticleSystem* ps = addSystem(world);
    ps->object()->setLocalPosition({2, 0.25f, 0});
    ps->object()->setLocalEulerAngles({180, 0, 0});
    ps->coneAngle = 0;
    ps->startSpeed = {30, 30};
    ps->rate = 0;
    ps->collide = true;
    ps->emit(3);
    // One step goes from 0.25 to -0.25 and so crosses the ground half way. The hit point must be
    // on the plane, not where the step would have ended.
    world.frame(kFrame);
    ASSERT_EQ(ps->collisionsWith(*ground).size(), 3u);
    for (const px::ParticleCollision& c : ps->collisions()) {
        EXPECT_NEAR(c.point.y, 0.0f, 1e-4f);
        EXPECT_NEAR(c.point.x, 2.0f, 1e-4f);
        // Still downwards: the record holds the velocity the particle arrived with.
        EXPECT_LT(c.velocity.y, 0.0f);
    }
}

TEST_F(GroundHits, BouncingParticlesKeepPartOfTheirSpeedAndLayersOutOfTheMaskAreMissed) {
    ParticleSystem* ps = addSystem(world);
    ps->object()->setLocalPosition({0, 0.25f, 0});
    ps->object()->setLocalEulerAngles({180, 0, 0});
    ps->coneAngle = 0;
    ps->startSpeed = {30, 30};
    ps->rate = 0;
    ps->lifetime = {5, 5};
    ps->collide = true;
    ps->killOnCollision = false;
    ps->bounce = 0.5f;
    ps->emit(1);
    world.frame(kFrame);
    ASSERT_EQ(ps->particleCount(), 1);
    // Half of the 30 is kept and turned upwards, which gives 15.
    EXPECT_NEAR(ps->particles()[0].velocity.y, 15.0f, 0.5f);
    // It must be left on the upper side, since the query ignores a step that starts below the
    // plane and the particle would fall through.
    EXPECT_GE(ps->particles()[0].position.y, 0.0f);

    ps->stopAndClear();
    // Clears only bit 0, the ground's layer. Killing is switched on again so that a hit would show
    // as a missing particle.
    ps->collisionMask = ~1;
    ps->killOnCollision = true;
    ps->emit(1);
    world.frame(kFrame);
    EXPECT_EQ(ps->particleCount(), 1) << "the ground's layer is not in the mask";
}

// The first listener destroys either its own object or the ground while the notices are going out.
// Neither the rest of the notice nor the next frame may touch what is gone.
TEST_F(GroundHits, AListenerMayDestroyTheSystemOrWhatItHitDuringTheNotice) {
    for (bool ownObject : {true, false}) {
        ParticleSystem* ps = addSystem(world, "Rocket");
        px::Handle<px::Object> rocket = ps->object()->handle();
        auto* first = ps->object()->addBehaviour<HitListener>();
        auto* second = ps->object()->addBehaviour<HitListener>();
        // Kept outside the listeners, whose own counters are lost when they destroy themselves.
        int firstHeard = 0, secondHeard = 0;
        first->tally = &firstHeard;
        second->tally = &secondHeard;
        first->destroyOwnObject = ownObject;
        first->destroyOther = !ownObject;
        ps->object()->setLocalPosition({0, 0.25f, 0});
        ps->object()->setLocalEulerAngles({180, 0, 0});
        ps->coneAngle = 0;
        ps->startSpeed = {30, 30};
        ps->rate = 0;
        ps->collide = true;
        ps->emit(5);
        world.frame(kFrame);
        EXPECT_EQ(firstHeard, 1);
        // Once its object or the object hit is destroyed nobody is called into: the second
        // listener hears nothing.
        EXPECT_EQ(secondHeard, 0);
        // Only the first round loses the rocket. In the second the ground is destroyed and the
        // rocket must survive.
        EXPECT_EQ(rocket.get() == nullptr, ownObject);
        // One more frame, to show that nothing kept from the notice is still used after the
        // destroying.
        world.frame(kFrame);
        if (!ownObject) {
            // The ground is gone; the next test case needs one.
            ground = world.createObject("Ground");
            px::Object* g = ground;
            px::ParticleHitQuery::install(
                [g](px::World& w, const glm::vec3& a, const glm::vec3& b, int mask,
                    px::ParticleHit& hit) { return groundQuery(w, a, b, mask, hit, g); });
        }
    }
}
