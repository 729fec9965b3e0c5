// Frame times of whole scenes through the real window and GL, at the game's two reference sizes
// (540x960 and 1080x1920). In CI that is Mesa's llvmpipe on the offscreen driver, on 2
// rasteriser threads (LP_NUM_THREADS=2, set here unless given). Goals there: at 540x960 a median
// frame within 6 ms; at 1080x1920 a median within 10 ms and a 99th percentile within 14 ms on the
// lighter look. Each iteration is one whole frame: the world's frame (behaviours, physics,
// particles, draw list, GL calls), the buffer swap and a glFinish, so GL's work is inside the
// time. The scene plays its warm-up frames (shaders compiled, sparks flying, pictures allocated)
// before the timing starts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 600;

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    size_t i = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

struct SceneCase {
    std::string scene;
    int width;
    int height;
};

void frameOnce(px::World& world, px::Window& window) {
    world.frame(kFrame);
    window.present();
    px::Renderer::current()->finish();
}

void SceneFrame(benchmark::State& state, SceneCase c) {
    px::Log::setMuted(true);
    px::AppConfig config;
    config.width = c.width;
    config.height = c.height;
    config.sizeGiven = true;
    px::World world;
    px::Window window;
    std::string error;
    if (!window.open(config, true, error)) {
        state.SkipWithError(("cannot open the window: " + error).c_str());
        return;
    }
    world.loadSceneNow(c.scene);
    world.setRendering(true);
    for (int i = 0; i < kWarmUpFrames; ++i)
        frameOnce(world, window);
    std::vector<double> ms;
    ms.reserve(kTimedFrames);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frameOnce(world, window);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const px::FrameStats& stats = px::Renderer::lastFrame();
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["triangles"] = double(stats.triangles);
    state.counters["particles"] = stats.particles;
    state.SetLabel(px::Renderer::current()->description() +
                   ", LP_NUM_THREADS=" + std::getenv("LP_NUM_THREADS"));
}

// The CPU side alone: working out the demo's draw list (no GL).
void DemoTowerDrawList(benchmark::State& state) {
    px::Log::setMuted(true);
    px::World world;
    world.loadSceneNow("Demo");
    for (int i = 0; i < 60; ++i)
        world.frame(kFrame);
    auto* render = world.system<px::RenderSystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(render->collectDrawList());
}

void registerScene(const std::string& scene) {
    const int sizes[][2] = {{540, 960}, {1080, 1920}};
    for (const auto& size : sizes) {
        std::string name =
            "Frame/" + scene + "/" + std::to_string(size[0]) + "x" + std::to_string(size[1]);
        benchmark::RegisterBenchmark(name.c_str(), SceneFrame, SceneCase{scene, size[0], size[1]})
            ->Iterations(kTimedFrames)
            ->Unit(benchmark::kMillisecond);
    }
}
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    px::AudioEngine::setStartOutput(px::AudioOutput::None);
    registerScene("Demo");
    registerScene("Sandbox");
    // The level scene: measured once it exists.
    if (px::AssetLibrary::exists("scenes/AllLevels"))
        registerScene("AllLevels");
    else
        std::fprintf(stderr, "Frame/AllLevels: skipped, there is no scene AllLevels yet\n");
    benchmark::RegisterBenchmark("DemoTowerDrawList", DemoTowerDrawList)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
