#pragma once
#include <array>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "platform/ui/Rect.h"

namespace px {

// Where a UI element is: its rectangle in its own space (the pivot at the origin) and the 2-D
// affine transform from that space to canvas units (origin at the canvas's lower-left corner).
struct ElementLayout {
    glm::mat3 toCanvas{1.0f};
    Rect rect;

    glm::vec2 canvasPoint(const glm::vec2& local) const {
        glm::vec3 p = toCanvas * glm::vec3(local, 1.0f);
        return {p.x, p.y};
    }
    // The canvas point in the element's own space; nothing when the element has collapsed to
    // no area (a scale of zero), so it can be hit nowhere.
    std::optional<glm::vec2> localPoint(const glm::vec2& canvas) const;
    bool containsCanvasPoint(const glm::vec2& canvas) const {
        auto local = localPoint(canvas);
        return local && rect.contains(*local);
    }
    // Corners in canvas units: lower left, lower right, upper right, upper left.
    std::array<glm::vec2, 4> canvasCorners() const;
};

}  // namespace px
