/*
 * Draws world items through the main camera first and the canvases over them, both with one
 * UIRenderer. drawer() has to come before any drawing, since it replaces the UIRenderer whenever
 * Renderer::current() has changed. Without a main camera only the world items are skipped.
 */
#include "platform/ui/UIRenderSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WorldDrawList.h"

namespace px {

PX_REGISTER_SYSTEM(UIRenderSystem, UIRenderSystem::kOrder);

UIRenderSystem::UIRenderSystem(World& world) : world_(world) {}

UIRenderSystem::~UIRenderSystem() {
    // If the owner is still current, the drawer's destructor can delete its GL objects normally;
    // otherwise their ids are dropped first.
    if (drawer_ && Renderer::current() != owner_)
        drawer_->abandon();
}

UIRenderer* UIRenderSystem::drawer() {
    Renderer* renderer = Renderer::current();
    if (renderer != owner_) {
        // Another context (or none): the old GL names mean nothing in it.
        if (drawer_)
            drawer_->abandon();
        drawer_.reset();
        owner_ = renderer;
        if (renderer)
            drawer_ = std::make_unique<UIRenderer>();
    }
    // A drawer that failed to build is kept, so the shaders are not compiled again at each render
    // with the same renderer.
    return drawer_ && drawer_->ready() ? drawer_.get() : nullptr;
}

void UIRenderSystem::render() {
    UISystem* ui = world_.system<UISystem>();
    UIRenderer* gl = drawer();
    if (!ui || !gl)
        return;
    const PixelRect& area = Renderer::current()->targetArea();
    if (area.empty())
        return;
    drawWorldItems(*gl, area);
    gl->draw(UIDrawList::build(*ui), {area.x, area.y, area.width, area.height},
             {float(area.width), float(area.height)});
}

void UIRenderSystem::drawWorldItems(UIRenderer& gl, const PixelRect& area) {
    Camera* camera = Camera::main(world_);
    if (!camera)
        return;
    // The camera's part of the play area.
    glm::vec4 r = camera->rect;
    // The camera's rect holds fractions of the area: 0.5 of a width of 1080 gives 540 pixels.
    glm::ivec4 view(area.x + int(r.x * area.width), area.y + int(r.y * area.height),
                    int(r.z * area.width), int(r.w * area.height));
    if (view.z <= 0 || view.w <= 0)
        return;
    auto items = WorldDrawList::build(world_, camera->object()->position());
    glm::mat4 viewProjection =
        camera->projectionMatrix(float(view.z) / float(view.w)) * camera->viewMatrix();
    gl.drawWorld(items, view, viewProjection);
}

}  // namespace px
