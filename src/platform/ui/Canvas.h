#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/ui/ElementLayout.h"

namespace px {

// The root of a UI tree, drawn over the 3-D picture and filling the play area. Its children are
// laid out in canvas units: a reference resolution (1080 x 1920, portrait) scaled to fit the play
// area, so the layout is the same in any window. Canvases draw in sortOrder (then in the order
// they were enabled); within one, elements draw in sibling order, later siblings on top. A
// canvas below another canvas is only a part of the outer one.
class Canvas : public Behaviour {
    PX_BEHAVIOUR(Canvas, Behaviour)
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    int sortOrder = 0;

    // Play-area pixels per canvas unit.
    float scale() const;
    // The canvas in canvas units (the reference resolution, or wider or taller when the play
    // area's shape differs).
    glm::vec2 size() const;
    // The layout its children are placed in: the whole canvas, origin at the lower-left corner.
    ElementLayout rootLayout() const;
    // Play-area pixels to canvas units and back.
    glm::vec2 toCanvas(const glm::vec2& playPixel) const { return playPixel / scale(); }
    glm::vec2 toPlayArea(const glm::vec2& canvasPoint) const { return canvasPoint * scale(); }

    bool nestedInCanvas() const;
    // The topmost canvas at or above the object; null when there is none.
    static Canvas* of(const Object* object);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace px
