// Headless play of a level, as tests, replays and level checks run it: the frame without
// drawing. Goal: a level with its full tower, items and background at least 3000 times faster
// than real time. Until the level scene exists, the level is the Sandbox (hero, camera, floor,
// its column) with the tallest tower of the first house built beside it (160 high, every kind of
// pipe, its items and their sounds); the level scene is measured as well once it is there.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassTowerBuild.h"
#include "platform/audio/AudioEngine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerIteration = 600;  // ten seconds of play

// Plays ten seconds of game time per iteration; the counters give the speed against real time
// and the cost of one frame.
void play(benchmark::State& state, px::World& world) {
    for (int i = 0; i < 60; ++i)
        world.frame(kFrame);
    double wall = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerIteration; ++i)
            world.frame(kFrame);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double simulated = double(state.iterations()) * kFramesPerIteration * kFrame;
    state.counters["x_real_time"] = wall > 0 ? simulated / wall : 0;
    state.counters["frame_us"] = wall / (double(state.iterations()) * kFramesPerIteration) * 1e6;
    state.counters["objects"] = double(world.objectCount());
}

void SandboxWithTallestTower(benchmark::State& state) {
    px::Log::setMuted(true);
    px::World world;
    world.loadSceneNow("Sandbox");
    ClassCreatorTrubsRnd* creator = ClassTowerBuild::build(world, "house1/level10");
    if (!creator) {
        state.SkipWithError("the tallest tower of the first house could not be built");
        return;
    }
    creator->object()->setPosition({6.0f, 0.0f, 0.0f});
    play(state, world);
}

void LevelScene(benchmark::State& state) {
    px::Log::setMuted(true);
    px::World world;
    world.loadSceneNow("AllLevels");
    play(state, world);
}
}  // namespace

int main(int argc, char** argv) {
    px::AudioEngine::setStartOutput(px::AudioOutput::None);
    benchmark::RegisterBenchmark("LevelPlay/SandboxWithTallestTower", SandboxWithTallestTower)
        ->Unit(benchmark::kMillisecond);
    if (px::AssetLibrary::exists("scenes/AllLevels"))
        benchmark::RegisterBenchmark("LevelPlay/AllLevels", LevelScene)
            ->Unit(benchmark::kMillisecond);
    else
        std::fprintf(stderr, "LevelPlay/AllLevels: skipped, there is no scene AllLevels yet\n");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
