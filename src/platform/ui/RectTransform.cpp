/*
 * Computes where a UI element lies on its canvas. layout climbs the parents until it meets a root
 * canvas or another RectTransform, whose own layout it asks for first, so the result builds up
 * from the canvas downwards through layoutIn. Nothing is cached: each call reads the current
 * fields and the object's local transform.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/scene/MathUtil.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"

namespace px {

PX_REGISTER(RectTransform) {
    PX_FIELD(anchorMin);
    PX_FIELD(anchorMax);
    PX_FIELD(pivot);
    PX_FIELD(sizeDelta);
    PX_FIELD(anchoredPosition);
}

namespace {
glm::mat3 translation(const glm::vec2& t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// The columns are where the x and y axes land: 90 degrees with scale (2, 1) sends x to (0, 2) and
// y to (-1, 0).
glm::mat3 rotationAndScale(float degrees, const glm::vec2& scale) {
    float radians = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    return m;
}
}  // namespace

ElementLayout RectTransform::layoutIn(const ElementLayout& parent) const {
    const Object* o = object();
    glm::vec2 parentSize = parent.rect.size();
    // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give a width of 180.
    glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    glm::vec2 anchorPoint =
        parent.rect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    glm::vec2 pivotAt = anchorPoint + anchoredPosition + glm::vec2(o->localPosition());
    float turn = quatToEuler(o->localRotation()).z;

    ElementLayout out;
    out.toCanvas =
        parent.toCanvas * translation(pivotAt) * rotationAndScale(turn, glm::vec2(o->localScale()));
    // Coordinates are relative to the pivot, so turn and scale leave it in place: size 100 with
    // pivot 0.25 runs from -25 to 75.
    out.rect.min = -pivot * size;
    out.rect.max = (glm::vec2(1.0f) - pivot) * size;
    return out;
}

std::optional<ElementLayout> RectTransform::layout() const {
    // A canvas's own object is the root of the layout; objects in between without a rectangle
    // pass their parent's rectangle on.
    for (const Object* above = object()->parent(); above; above = above->parent()) {
        // The canvas is tested before the rectangle, because one object may carry both.
        if (Canvas* c = above->getBehaviour<Canvas>(); c && !c->nestedInCanvas())
            return layoutIn(c->rootLayout());
        if (auto* rt = above->getBehaviour<RectTransform>()) {
            auto outer = rt->layout();
            if (!outer)
                return std::nullopt;
            return layoutIn(*outer);
        }
    }
    return std::nullopt;
}

Canvas* RectTransform::canvas() const {
    return Canvas::of(object());
}

void RectTransform::setAnchors(const glm::vec2& min, const glm::vec2& max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::stretchToParent() {
    setAnchors({0, 0}, {1, 1});
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

}  // namespace px
