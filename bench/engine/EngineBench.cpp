// The engine's own cost: a frame of many behaviours with empty operations, and cloning and
// destroying a template. Goals: a frame of 10,000 behaviours under 1 ms; 1,000 clones of a
// 20-object template made and destroyed under 5 ms.
#include <benchmark/benchmark.h>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

class Idle : public px::Behaviour {
    PX_BEHAVIOUR(Idle, px::Behaviour)
public:
    px::Handle<px::Object> link;
    void fixedUpdate() override {}
    void update() override {}
    void lateUpdate() override {}
};
PX_REGISTER(Idle) {
    PX_FIELD(link);
}

static void FrameOf10000Behaviours(benchmark::State& state) {
    px::World world(false);
    for (int i = 0; i < 10000; ++i)
        world.createObject("o")->addBehaviour<Idle>();
    world.frame(1.0f / 60);
    for (auto _ : state)
        world.frame(1.0f / 60);
    state.counters["behaviours"] = 10000;
}
BENCHMARK(FrameOf10000Behaviours)->Unit(benchmark::kMicrosecond);

// A template like a pipe with its parts: a root and 19 children, each with a behaviour that
// refers to the root (so the clone remaps references too).
static px::Object* makeTemplate(px::World& world) {
    px::Object* root = world.createObject("Template");
    root->setActive(false);
    root->addBehaviour<Idle>();
    for (int i = 0; i < 19; ++i) {
        px::Object* part = world.createObject("part", i < 10 ? root : root->child(0));
        part->addBehaviour<Idle>()->link = root;
    }
    return root;
}

static void CloneAndDestroy1000(benchmark::State& state) {
    px::World world(false);
    px::Object* prototype = makeTemplate(world);
    px::Object* parent = world.createObject("Track");
    std::vector<px::Object*> made(1000);
    for (auto _ : state) {
        for (auto& m : made)
            m = world.clone(prototype, parent);
        for (auto* m : made)
            world.destroy(m);
        world.frame(1.0f / 60);  // destruction happens at the end of the frame
    }
    state.counters["objects"] = 20000;
}
BENCHMARK(CloneAndDestroy1000)->Unit(benchmark::kMillisecond);
