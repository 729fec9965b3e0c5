#pragma once
#include <glm/vec2.hpp>
#include <optional>

#include "platform/scene/Behaviour.h"
#include "platform/ui/ElementLayout.h"

namespace px {

class Canvas;

// The rectangle of a UI element inside its parent's rectangle, in canvas units. The anchors are
// fractions of the parent's rectangle (equal anchors pin a point, different ones stretch); the
// size is the parent's span between the anchors plus sizeDelta; the pivot (a fraction of the
// element's own rectangle) sits at anchoredPosition from the anchor point. The object's local
// position (x, y) moves the element further, and its local scale and rotation about Z act around
// the pivot, so tweens and animation clips move, pulse and turn UI elements like any object.
class RectTransform : public Behaviour {
    PX_BEHAVIOUR(RectTransform, Behaviour)
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};

    // The element's layout inside a parent's layout.
    ElementLayout layoutIn(const ElementLayout& parent) const;
    // The layout through the chain of parents up to the canvas; nothing outside a canvas.
    std::optional<ElementLayout> layout() const;
    // The canvas this element is drawn on (the topmost above it); null outside any.
    Canvas* canvas() const;

    // Both anchors at once, and a shortcut for an element that fills its parent.
    void setAnchors(const glm::vec2& min, const glm::vec2& max);
    void stretchToParent();
};

}  // namespace px
