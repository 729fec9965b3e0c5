// One step of a 300-pipe tower with a falling hero, through the physics module and through raw
// Bullet calls in the same run. The module's goal: at most 1.15 times the raw Bullet step.
// BM_GameTowerFixedStep times the game's whole fixed step on the same tower: every pipe and the
// hero carry a behaviour with a fixed-step operation, as the game's pipes and controllers do, and
// the world runs a frame of exactly one fixed step (behaviours, physics, contacts, the frame's
// walks).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

namespace px {
namespace {

constexpr int kPipes = 300;
constexpr int kSteps = 500;
constexpr float kPipeRadius = 0.3f;
constexpr float kPipeLength = 4.0f;
const glm::vec3 kHeroStart(1.5f, float(kPipes), 0.0f);
const glm::vec3 kHeroSize(0.4f, 0.8f, 0.4f);
const glm::vec3 kReachSize(1.2f, 0.6f, 1.2f);
const glm::vec3 kReachOffset(0.0f, 0.5f, 0.0f);

// Pipe i of the tower: lying flat, turning up a spiral about the Y axis.
float pipeAngle(int i) {
    return float(i) * 0.7f;
}
glm::vec3 pipePosition(int i) {
    return {std::cos(pipeAngle(i)) * 1.5f, float(i), std::sin(pipeAngle(i)) * 1.5f};
}
glm::quat pipeRotation(int i) {
    return glm::angleAxis(-pipeAngle(i), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1));
}

// Counts what the hero's reach volume touches, as the grab control does every step.
class ReachCounter : public Behaviour {
    PX_BEHAVIOUR(ReachCounter, Behaviour)
public:
    int64_t stays = 0;
    void onTriggerStay(Collider&) override { ++stays; }
};

PX_REGISTER(ReachCounter) {}

// What a pipe of the game does in a fixed step when the hero is elsewhere: nothing much.
class PipeStep : public Behaviour {
    PX_BEHAVIOUR(PipeStep, Behaviour)
public:
    int64_t steps = 0;
    void fixedUpdate() override { ++steps; }
};

PX_REGISTER(PipeStep) {}

struct ModuleTower {
    World world;
    PhysicsSystem* physics = world.system<PhysicsSystem>();
    ReachCounter* counter = nullptr;

    explicit ModuleTower(bool withBehaviours = false) {
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                Physics::ignoreLayerCollision(a, b, false);
        for (int i = 0; i < kPipes; ++i) {
            Object* pipe = world.createObject("pipe");
            pipe->setPosition(pipePosition(i));
            pipe->setRotation(pipeRotation(i));
            auto* c = pipe->addBehaviour<CylinderCollider>();
            c->setRadius(kPipeRadius);
            c->setHeight(kPipeLength);
            if (withBehaviours)
                pipe->addBehaviour<PipeStep>();
        }
        Object* hero = world.createObject("hero");
        hero->setPosition(kHeroStart);
        hero->addBehaviour<Rigidbody>();
        hero->addBehaviour<BoxCollider>()->setSize(kHeroSize);
        Object* reach = world.createObject("trigger", hero);
        reach->setLocalPosition(kReachOffset);
        auto* trigger = reach->addBehaviour<BoxCollider>();
        trigger->setSize(kReachSize);
        trigger->setTrigger(true);
        counter = hero->addBehaviour<ReachCounter>();
        if (withBehaviours) {
            hero->addBehaviour<PipeStep>();
            world.frame(0);  // their start() runs before the timing starts
        }
        physics->physicsStep(World::kFixedStep);  // built before the timing starts
    }
};

// The same tower with Bullet alone: the same shapes, flags and step, and the objects put in in
// the order the module puts them in (bodies, then colliders). Both fly the same path, bit for bit.
struct RawTower {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCylinderShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> pipes;
    btBoxShape heroShape{btVector3(kHeroSize.x, kHeroSize.y, kHeroSize.z) * 0.5f};
    btCompoundShape heroCompound;
    std::unique_ptr<btRigidBody> hero;
    btBoxShape reachShape{btVector3(kReachSize.x, kReachSize.y, kReachSize.z) * 0.5f};
    btCollisionObject reach;
    int64_t stays = 0;

    RawTower() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        heroCompound.addChildShape(btTransform::getIdentity(), &heroShape);
        btVector3 inertia;
        heroCompound.calculateLocalInertia(1.0f, inertia);
        hero = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &heroCompound, inertia));
        hero->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                            btVector3(kHeroStart.x, kHeroStart.y, kHeroStart.z)));
        hero->forceActivationState(DISABLE_DEACTIVATION);
        // The module's default angular drag of 0.05, in Bullet's terms.
        hero->setDamping(0, float(1.0 - std::pow(1.0 / (1.0 + 0.05 * 0.02), 1.0 / 0.02)));
        world.addRigidBody(hero.get());
        for (int i = 0; i < kPipes; ++i) {
            auto shape = std::make_unique<btCylinderShape>(
                btVector3(kPipeRadius, kPipeLength * 0.5f, kPipeRadius));
            auto pipe = std::make_unique<btCollisionObject>();
            pipe->setCollisionShape(shape.get());
            glm::vec3 p = pipePosition(i);
            glm::quat q = pipeRotation(i);
            pipe->setWorldTransform(
                btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
            pipe->forceActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(
                pipe.get(), btBroadphaseProxy::StaticFilter,
                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            shapes.push_back(std::move(shape));
            pipes.push_back(std::move(pipe));
        }
        reach.setCollisionShape(&reachShape);
        reach.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
        reach.forceActivationState(DISABLE_DEACTIVATION);
        // The reach volume and the body it rides on never meet (the module filters the pair).
        reach.setIgnoreCollisionCheck(hero.get(), true);
        // A dynamics world files a bare collision object as static, and static objects never meet
        // each other: the reach volume must say it is not one to see the pipes.
        world.addCollisionObject(&reach, btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
        step();
    }
    ~RawTower() {
        world.removeCollisionObject(&reach);
        world.removeRigidBody(hero.get());
        for (auto& pipe : pipes)
            world.removeCollisionObject(pipe.get());
    }

    void step() {
        // The reach volume rides on the hero; the touching points are read after the step.
        btTransform pose = hero->getWorldTransform();
        reach.setWorldTransform(
            pose * btTransform(btQuaternion::getIdentity(),
                               btVector3(kReachOffset.x, kReachOffset.y, kReachOffset.z)));
        world.stepSimulation(World::kFixedStep, 0, World::kFixedStep);
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p)
                if (manifold->getContactPoint(p).getDistance() <= 0.01f &&
                    (manifold->getBody0() == &reach || manifold->getBody1() == &reach)) {
                    ++stays;
                    break;
                }
        }
    }
};

void perStepCounters(benchmark::State& state, int64_t stays) {
    state.counters["step"] =
        benchmark::Counter(double(kSteps), benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
    state.counters["reach_stays"] = double(stays);
}

void BM_ModuleTowerStep(benchmark::State& state) {
    int64_t stays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tower = std::make_unique<ModuleTower>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            tower->physics->physicsStep(World::kFixedStep);
        state.PauseTiming();
        stays = tower->counter->stays;
        tower.reset();
        state.ResumeTiming();
    }
    perStepCounters(state, stays);
}

void BM_RawBulletTowerStep(benchmark::State& state) {
    int64_t stays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tower = std::make_unique<RawTower>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            tower->step();
        state.PauseTiming();
        stays = tower->stays;
        tower.reset();
        state.ResumeTiming();
    }
    perStepCounters(state, stays);
}

void BM_GameTowerFixedStep(benchmark::State& state) {
    int64_t stays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tower = std::make_unique<ModuleTower>(true);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            tower->world.frame(World::kFixedStep);
        state.PauseTiming();
        stays = tower->counter->stays;
        tower.reset();
        state.ResumeTiming();
    }
    perStepCounters(state, stays);
}

BENCHMARK(BM_ModuleTowerStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RawBulletTowerStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GameTowerFixedStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace px

BENCHMARK_MAIN();
