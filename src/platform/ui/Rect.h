#pragma once
#include <glm/vec2.hpp>

namespace px {

// An axis-aligned rectangle: min is the lower-left corner, max the upper-right one.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) / 2.0f; }
    bool contains(const glm::vec2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace px
