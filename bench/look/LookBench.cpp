// Frame times of the level scene at the start of a level, in each look the device rating
// picks (STANDART: the wall of background cubes and the house's skin; LOW: the lighter look),
// at 540x960 through the real window and GL, on 2 rasteriser threads (LP_NUM_THREADS=2, set
// here unless given). Each iteration is one whole frame: the world's frame, the buffer swap and
// a glFinish, so GL's work is inside the time. The goal on the LOW look is the renderer's
// budget: a median frame under 8 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "core/ClassDeviceRating.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/AppConfig.h"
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

void LevelStartFrame(benchmark::State& state, const char* quality) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    px::Log::setMuted(true);
    px::AppConfig& config = px::AppConfig::current();
    config.width = 540;
    config.height = 960;
    config.sizeGiven = true;
    config.quality = quality;
    px::World world;
    px::Window window;
    std::string error;
    if (!window.open(config, true, error)) {
        state.SkipWithError(("cannot open the window: " + error).c_str());
        return;
    }
    world.loadSceneNow("AllLevels");
    world.setRendering(true);
    // Past the skin's blend and the first frames: the look stands as a level plays it.
    for (int i = 0; i < 240; ++i) {
        world.frame(kFrame);
        window.present();
    }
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
    state.SetLabel(ClassDeviceRating::Rating + ", " + px::Renderer::current()->description() +
                   ", LP_NUM_THREADS=" + std::getenv("LP_NUM_THREADS"));
    config.quality.clear();
}
BENCHMARK_CAPTURE(LevelStartFrame, STANDART, "standard")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelStartFrame, LOW, "low")->Iterations(600)->Unit(benchmark::kMillisecond);
}  // namespace
