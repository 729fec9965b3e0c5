// Frame times of the demo tower (about 300 lit, fogged pipes, two cameras, sparks) at 540x960
// through the real window and GL. In CI that is Mesa's llvmpipe on the offscreen driver; the
// goal there, on 2 rasteriser threads (LP_NUM_THREADS=2, set here unless given), is a median
// frame under 8 ms. Each iteration is one whole frame: the world's frame (particles, draw list,
// GL calls), the buffer swap and a glFinish, so GL's work is inside the time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    size_t i = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

bool openDemo(px::World& world, px::Window& window, benchmark::State& state) {
    px::AppConfig config;
    config.width = 540;
    config.height = 960;
    config.sizeGiven = true;
    std::string error;
    if (!window.open(config, true, error)) {
        state.SkipWithError(("cannot open the window: " + error).c_str());
        return false;
    }
    world.loadSceneNow("Demo");
    world.setRendering(true);
    // Past the first frames: GL has compiled its shaders and the sparks are flying.
    for (int i = 0; i < 60; ++i) {
        world.frame(kFrame);
        window.present();
    }
    return true;
}

void DemoTowerFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    px::Log::setMuted(true);
    px::World world;
    px::Window window;
    if (!openDemo(world, window, state))
        return;
    std::vector<double> ms;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.frame(kFrame);
        window.present();
        px::Renderer::current()->finish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const px::FrameStats& stats = px::Renderer::lastFrame();
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["triangles"] = double(stats.triangles);
    state.counters["particles"] = stats.particles;
    state.SetLabel(px::Renderer::current()->description() +
                   ", LP_NUM_THREADS=" + std::getenv("LP_NUM_THREADS"));
}
BENCHMARK(DemoTowerFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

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
BENCHMARK(DemoTowerDrawList)->Unit(benchmark::kMicrosecond);
}  // namespace
