/*
 * Fetches the current renderer and hands it a drawing callback, so the picture is made by the
 * renderer and the scene is drawn only when the renderer asks for it. The two whole-window paths
 * draw through the world's renderNow(), while the camera path builds a draw list of its own.
 */
#include "platform/render/Screenshot.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace px {
namespace {
Renderer* rendererOrError(std::string& error) {
    Renderer* r = Renderer::current();
    if (!r)
        error = "no renderer: a screenshot needs the window (or the off-screen surface) open";
    return r;
}
}  // namespace

std::optional<Image> Screenshot::capture(World& world, std::string& error) {
    Renderer* r = rendererOrError(error);
    if (!r)
        return std::nullopt;
    return r->captureWindow([&world] { world.renderNow(); }, error);
}

std::optional<Image> Screenshot::captureCamera(World& world, const Camera& camera, glm::ivec2 size,
                                               std::string& error) {
    Renderer* r = rendererOrError(error);
    if (!r)
        return std::nullopt;
    // The picture and the rectangle drawn into have the same size, so the view covers it from
    // corner to corner.
    PixelRect whole{0, 0, size.x, size.y};
    return r->capture(
        size, whole, [&] { r->draw(DrawListBuilder(world).build(whole, &camera)); }, error);
}

bool Screenshot::write(World& world, const std::string& path, std::string& error) {
    Renderer* r = rendererOrError(error);
    // Without a renderer the && stops before the call, and error already holds the reason.
    return r && r->writeWindowPicture([&world] { world.renderNow(); }, path, error);
}

}  // namespace px
