#pragma once
#include <memory>

#include "platform/scene/System.h"

namespace px {

class Renderer;
struct PixelRect;
class UIRenderer;
class World;

// Draws the UI over the 3-D picture in the render step, after the scene (the render system is
// at 80), into whatever the renderer draws now: the window or a screenshot's picture. Its GL
// objects belong to the renderer's context: when that renderer goes away they are let go
// without touching GL.
class UIRenderSystem : public System {
public:
    static constexpr int kOrder = 90;

    explicit UIRenderSystem(World& world);
    ~UIRenderSystem() override;
    const char* name() const override { return "UIRender"; }
    void render() override;

private:
    // A drawer for the current renderer's context; null when there is none.
    UIRenderer* drawer();
    void drawWorldItems(UIRenderer& gl, const PixelRect& area);

    World& world_;
    std::unique_ptr<UIRenderer> drawer_;
    const Renderer* owner_ = nullptr;
};

}  // namespace px
