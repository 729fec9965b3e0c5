/*
 * Turns the frame's pointer events into presses, moves and releases on scene objects.
 * pointerEvents hands play-area points to the router, which gets pick as its way to learn what
 * lies under a point; pick asks the canvases through hitTest and turns to the 3-D scene only when
 * no graphic is hit. Canvases come and go through addCanvas and removeCanvas and are held by
 * handle, so one that is gone reads as null and is passed over.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/render/PlayArea.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasTraversal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScenePick.h"

namespace px {

PX_REGISTER_SYSTEM(UISystem, UISystem::kOrder);

UISystem::UISystem(World& world)
    : world_(world), router_([this](const glm::vec2& p) { return pick(p); }) {}

UISystem* UISystem::current() {
    World* world = World::current();
    return world ? world->system<UISystem>() : nullptr;
}

void UISystem::pointerEvents() {
    Input* input = world_.system<Input>();
    if (!input)
        return;
    const PlayArea& area = PlayArea::current();
    for (const InputEvent& e : input->pointerEvents()) {
        glm::vec2 window(e.x, e.y);
        glm::vec2 p = area.toPlayArea(window);
        switch (e.kind) {
            case InputEvent::Kind::Down:
                // Only a press is tested against the play area. Moves and releases go on outside
                // it, so a drag that began inside and ends over a bar still gets its release.
                if (area.contains(window))
                    router_.press(p);
                break;
            case InputEvent::Kind::Move:
                router_.move(p);
                break;
            case InputEvent::Kind::Up:
                router_.release(p);
                break;
            case InputEvent::Kind::Key:
                break;
        }
    }
}

Graphic* UISystem::hitTest(const glm::vec2& playPixel) const {
    std::vector<Canvas*> canvases = canvasesInDrawOrder();
    // Goes from the last drawn canvas to the first, so the first one with a hit ends the search:
    // with sort orders 0 and 5, the canvas at 5 is asked first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        glm::vec2 point = canvas.toCanvas(playPixel);
        Graphic* topmost = nullptr;  // the last hit in drawing order is the one on top
        CanvasTraversal::visit(canvas, [&](const UIElement& e) {
            if (!e.hasRect || !e.blocksPointer)
                return;
            for (Graphic* g : e.object->getBehaviours<Graphic>())
                if (g->raycastTarget && g->isActiveAndEnabled() &&
                    e.layout.containsCanvasPoint(point))
                    topmost = g;
        });
        if (topmost)
            return topmost;
    }
    return nullptr;
}

Object* UISystem::pick(const glm::vec2& playPixel) const {
    if (Graphic* hit = hitTest(playPixel))
        return hit->object();
    return ScenePick::objectAt(world_, playPixel);
}

// Filtered and sorted afresh at each call, so a changed sortOrder or a disabled canvas counts from
// the next call on; canvases_ itself stays in the order of adding.
std::vector<Canvas*> UISystem::canvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    for (const Handle<Canvas>& h : canvases_)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && !c->nestedInCanvas())
            out.push_back(c);
    // Equal sort orders keep the order the canvases were enabled in.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

void UISystem::addCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h.get(); });
    Handle<Canvas> h(canvas);
    // A canvas already listed keeps its place, so adding it twice neither doubles it nor moves it
    // among equals.
    if (std::find(canvases_.begin(), canvases_.end(), h) == canvases_.end())
        canvases_.push_back(h);
}

void UISystem::removeCanvas(Canvas* canvas) {
    Handle<Canvas> h(canvas);
    std::erase_if(canvases_, [&](const Handle<Canvas>& c) { return c == h || !c.get(); });
}

}  // namespace px
