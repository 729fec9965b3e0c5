/*
 * Maps canvas points back into an element's own space and gives its corners in canvas units.
 */
#include "platform/ui/ElementLayout.h"

#include <cmath>
#include <glm/glm.hpp>

namespace px {

std::optional<glm::vec2> ElementLayout::localPoint(const glm::vec2& canvas) const {
    float det = glm::determinant(toCanvas);
    // Written as a negated test so that a NaN determinant is refused along with a near-zero one.
    if (!(std::abs(det) > 1e-12f))
        return std::nullopt;
    glm::vec3 p = glm::inverse(toCanvas) * glm::vec3(canvas, 1.0f);
    return glm::vec2(p.x, p.y);
}

std::array<glm::vec2, 4> ElementLayout::canvasCorners() const {
    return {canvasPoint(rect.min), canvasPoint({rect.max.x, rect.min.y}), canvasPoint(rect.max),
            canvasPoint({rect.min.x, rect.max.y})};
}

}  // namespace px
