/*
 * Steps the particle systems, hands the scene's draw list to the current renderer and adds a
 * "render" section to the run's report. Drawing goes through collectDrawList(), which builds the
 * list afresh from the world on each call, so nothing is kept between frames.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/DrawListBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlayArea.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"

namespace px {

PX_REGISTER_SYSTEM(RenderSystem, RenderSystem::kOrder);

namespace {
// The bool exists only so that its initialiser registers the section during static initialisation.
[[maybe_unused]] const bool gReportSection = [] {
    Report::addSection("render", [](ReportValue& report) {
        ReportValue& r = report["render"];
        const FrameStats& last = Renderer::lastFrame();
        r["framesDrawn"] = Renderer::framesDrawn();
        r["passes"] = last.passes;
        r["drawCalls"] = last.drawCalls;
        r["instances"] = last.instances;
        r["triangles"] = int64_t(last.triangles);
        r["particles"] = last.particles;
        const PlayArea& area = PlayArea::current();
        r["window"] =
            std::to_string(area.windowSize().x) + "x" + std::to_string(area.windowSize().y);
        r["playArea"] =
            std::to_string(area.viewport().width) + "x" + std::to_string(area.viewport().height);
        Renderer* renderer = Renderer::current();
        // Without a renderer the entry is still present, with an empty value.
        r["gl"] = renderer ? ReportValue(renderer->description()) : ReportValue();
    });
    return true;
}();
}  // namespace

void RenderSystem::animate(float scaledDt, float unscaledDt) {
    // A listener of a particle hit may create, switch off or destroy systems: the list is taken
    // first, as handles, and each system is looked up again before it steps.
    std::vector<Handle<ParticleSystem>> systems;
    for (ParticleSystem* ps : world_.findAll<ParticleSystem>())
        systems.emplace_back(ps);
    for (const Handle<ParticleSystem>& handle : systems) {
        ParticleSystem* ps = handle.get();
        // A system destroyed or switched off by an earlier one's listener is skipped; one created
        // meanwhile is not in the list and first steps in a later call.
        if (ps && ps->isActiveAndEnabled())
            ps->simulate(ps->unscaledTime ? unscaledDt : scaledDt);
    }
}

void RenderSystem::render() {
    Renderer* renderer = Renderer::current();
    if (!renderer || renderer->targetArea().empty())
        return;
    renderer->draw(collectDrawList(renderer->targetArea()));
}

DrawList RenderSystem::collectDrawList() const {
    // During a capture targetArea() is the captured picture's area, so the list fits that picture
    // and not the window.
    Renderer* renderer = Renderer::current();
    return collectDrawList(renderer ? renderer->targetArea() : PlayArea::current().viewport());
}

DrawList RenderSystem::collectDrawList(const PixelRect& area, const Camera* only) const {
    return DrawListBuilder(world_).build(area, only);
}

}  // namespace px
