// Speed of the UI layer's per-frame work: hit tests, the draw list, text layout, tweens.
// Goals on the CI machine: a hit test over 500 elements under 0.2 ms, a draw list of 500
// elements under 0.5 ms, 2000 running tweens advanced under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"

namespace {
// A canvas of panels, each with a row of icons on it: about `elements` elements in all.
px::Object* makeCanvas(px::World& world, int elements) {
    px::Object* canvas = world.createObject("Canvas");
    canvas->addBehaviour<px::Canvas>();
    int panels = std::max(1, elements / 10);
    for (int p = 0; p < panels; ++p) {
        px::Object* panel = world.createObject("Panel", canvas);
        auto* rt = panel->addBehaviour<px::RectTransform>();
        rt->anchoredPosition = {float(p % 10) * 40 - 200, float(p / 10) * 60 - 300};
        rt->sizeDelta = {300, 120};
        panel->addBehaviour<px::UIImage>()->shape = "roundedRect";
        for (int i = 0; i < 9; ++i) {
            px::Object* icon = world.createObject("Icon", panel);
            auto* irt = icon->addBehaviour<px::RectTransform>();
            irt->anchoredPosition = {float(i) * 30 - 120, 0};
            irt->sizeDelta = {28, 28};
            icon->addBehaviour<px::UIImage>()->shape = "star";
        }
    }
    return canvas;
}

void HitTest(benchmark::State& state) {
    px::World world;
    makeCanvas(world, int(state.range(0)));
    auto* ui = world.system<px::UISystem>();
    float x = 0;
    for (auto _ : state) {
        x = x > 540 ? 0 : x + 7.3f;
        benchmark::DoNotOptimize(ui->hitTest({x, 480 - x / 3}));
    }
}
BENCHMARK(HitTest)->Arg(100)->Arg(500);

void DrawList(benchmark::State& state) {
    px::World world;
    makeCanvas(world, int(state.range(0)));
    auto* ui = world.system<px::UISystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(px::UIDrawList::build(*ui));
}
BENCHMARK(DrawList)->Arg(100)->Arg(500);

void TextLayout(benchmark::State& state) {
    px::TextStyle style;
    style.text = "Внимание! Идет строительство новых уровней... TAP and MOVE your finger";
    style.bestFit = state.range(0) != 0;
    style.minPixelSize = 10;
    style.maxPixelSize = 60;
    style.pixelSize = 32;
    for (auto _ : state)
        benchmark::DoNotOptimize(px::TextBlock::make(style, {400, 160}));
}
BENCHMARK(TextLayout)->Arg(0)->Arg(1);

void TweensAdvance(benchmark::State& state) {
    px::World world;
    for (int i = 0; i < int(state.range(0)); ++i) {
        px::Object* o = world.createObject("Mover");
        px::Tweens::move(o, {1, 2, 3}, 5.0f, {.loops = -1, .loopType = px::LoopType::Yoyo});
    }
    auto* tweens = world.system<px::TweenSystem>();
    for (auto _ : state)
        tweens->animate(1.0f / 60, 1.0f / 60);
}
BENCHMARK(TweensAdvance)->Arg(2000);
}  // namespace
