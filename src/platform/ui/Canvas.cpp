/*
 * Works out a canvas's size in its own units from the play area's viewport, and enters the canvas
 * in the world's UI system while it is enabled. Nothing is cached: scale, size and root layout are
 * computed from the current viewport on each call, so they follow a resize.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/render/PlayArea.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/UISystem.h"

namespace px {

PX_REGISTER(Canvas) {
    PX_FIELD(referenceResolution);
    PX_FIELD(sortOrder);
}

namespace {
constexpr float kSmallestScale = 1e-4f;

// One side that is zero, negative or NaN replaces both, so scale() does not divide by zero.
glm::vec2 usableReference(const glm::vec2& reference) {
    return reference.x > 0 && reference.y > 0 ? reference : glm::vec2(1080.0f, 1920.0f);
}

glm::vec2 playAreaSize() {
    const PixelRect& viewport = PlayArea::current().viewport();
    return {float(viewport.width), float(viewport.height)};
}
}  // namespace

float Canvas::scale() const {
    glm::vec2 area = playAreaSize();
    glm::vec2 reference = usableReference(referenceResolution);
    // The smaller ratio wins so that the whole reference fits: a 1080 x 1080 area with a 1080 x
    // 1920 reference gives min(1, 0.5625) = 0.5625, and size() is then 1920 x 1920. The floor
    // keeps divisions by the scale finite when the viewport is empty.
    return std::max(kSmallestScale, std::min(area.x / reference.x, area.y / reference.y));
}

glm::vec2 Canvas::size() const {
    return playAreaSize() / scale();
}

ElementLayout Canvas::rootLayout() const {
    ElementLayout root;
    root.rect = {{0, 0}, size()};
    return root;
}

bool Canvas::nestedInCanvas() const {
    for (const Object* above = object()->parent(); above; above = above->parent())
        if (above->getBehaviour<Canvas>())
            return true;
    return false;
}

// Does not stop at the first canvas: each one found higher up replaces the last, which leaves the
// topmost.
Canvas* Canvas::of(const Object* object) {
    Canvas* found = nullptr;
    for (const Object* o = object; o; o = o->parent())
        if (Canvas* c = o->getBehaviour<Canvas>())
            found = c;
    return found;
}

void Canvas::onEnable() {
    if (UISystem* ui = world().system<UISystem>())
        ui->addCanvas(this);
}

void Canvas::onDisable() {
    if (UISystem* ui = world().system<UISystem>())
        ui->removeCanvas(this);
}

}  // namespace px
