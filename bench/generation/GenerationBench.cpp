// Building towers of the first house. Goals: one tower under 2 ms, all ten under 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassTowerBuild.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace {
// The tracks make their sound objects; a benchmark plays on no sound card.
[[maybe_unused]] const bool gSilent = [] {
    px::AudioEngine::setStartOutput(px::AudioOutput::None);
    return true;
}();

std::string levelName(int n) {
    return "house1/level" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// Removes the built towers (outside the timing) so every build starts from the same world.
void clear(benchmark::State& state, px::World& world, std::vector<px::Object*>& built) {
    state.PauseTiming();
    for (px::Object* o : built)
        world.destroy(o);
    built.clear();
    world.frame(0.0f);
    state.ResumeTiming();
}

// The tallest tower of the house (level 10, 160 high, every kind).
void BM_BuildOneFirstHouseTower(benchmark::State& state) {
    px::Log::setMuted(true);
    px::World world;
    std::vector<px::Object*> built;
    uint64_t seed = 1;
    ClassTowerBuild::build(world, levelName(10));  // reads the templates once
    for (auto _ : state) {
        px::AppConfig::current().seed = seed++;
        ClassCreatorTrubsRnd* creator = ClassTowerBuild::build(world, levelName(10));
        benchmark::DoNotOptimize(creator);
        built.push_back(creator->object());
        clear(state, world, built);
    }
}
BENCHMARK(BM_BuildOneFirstHouseTower)->Unit(benchmark::kMicrosecond);

void BM_BuildAllTenTowers(benchmark::State& state) {
    px::Log::setMuted(true);
    px::World world;
    std::vector<px::Object*> built;
    uint64_t seed = 1;
    for (int n = 1; n <= 10; ++n)
        ClassTowerBuild::build(world, levelName(n));
    for (auto _ : state) {
        px::AppConfig::current().seed = seed++;
        for (int n = 1; n <= 10; ++n)
            built.push_back(ClassTowerBuild::build(world, levelName(n))->object());
        clear(state, world, built);
    }
}
BENCHMARK(BM_BuildAllTenTowers)->Unit(benchmark::kMicrosecond);
}  // namespace
