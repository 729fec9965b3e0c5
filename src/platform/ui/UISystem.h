#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/System.h"
#include "platform/ui/PointerRouter.h"

namespace px {

class Canvas;
class Graphic;
class Object;

// The UI layer's part of the frame. In the pointer step it takes the frame's pointer events
// from the input (window pixels), maps them into the play area and routes them: the topmost UI
// element under the pointer that takes hits gets the press and hides what is below; when no
// element is hit, the 3-D object under the pointer gets it (a ray from the main camera). One
// finger at a time. Presses in the letterbox bars are ignored.
class UISystem : public System {
public:
    static constexpr int kOrder = 10;

    explicit UISystem(World& world);
    const char* name() const override { return "UISystem"; }
    // The system of the current world; null without one.
    static UISystem* current();

    void pointerEvents() override;
    // The same routing for points already in play-area pixels (origin bottom left).
    void pointerDown(const glm::vec2& playPixel) { router_.press(playPixel); }
    void pointerMove(const glm::vec2& playPixel) { router_.move(playPixel); }
    void pointerUp(const glm::vec2& playPixel) { router_.release(playPixel); }

    // The topmost graphic under the point that takes pointer hits; null when none.
    Graphic* hitTest(const glm::vec2& playPixel) const;
    // What a press at the point reaches: the hit UI element's object, else the 3-D object.
    Object* pick(const glm::vec2& playPixel) const;

    // Root canvases (not those inside another canvas) in drawing order.
    std::vector<Canvas*> canvasesInDrawOrder() const;
    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);

    PointerRouter& router() { return router_; }

private:
    World& world_;
    PointerRouter router_;
    std::vector<Handle<Canvas>> canvases_;
};

}  // namespace px
