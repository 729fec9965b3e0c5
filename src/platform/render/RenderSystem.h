#pragma once
#include "platform/render/DrawList.h"
#include "platform/render/PixelRect.h"
#include "platform/scene/System.h"

namespace px {

class Camera;
class World;

// The renderer's part of the frame: particle systems advance in step 6 (in every run, headless
// too), and in step 8 the scene is drawn through the window's renderer when one exists.
// Registered at order 80: a UI system that draws over the scene registers above it.
class RenderSystem : public System {
public:
    static constexpr int kOrder = 80;

    explicit RenderSystem(World& world) : world_(world) {}
    const char* name() const override { return "Render"; }
    void animate(float scaledDt, float unscaledDt) override;
    void render() override;

    // What a frame would draw now: for the window's play area (or the default 540x960 one
    // when no window is open), or for another area.
    DrawList collectDrawList() const;
    DrawList collectDrawList(const PixelRect& area, const Camera* only = nullptr) const;

private:
    World& world_;
};

}  // namespace px
