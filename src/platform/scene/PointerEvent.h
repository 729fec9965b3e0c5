#pragma once
#include <glm/vec2.hpp>

namespace px {

// A pointer callback's data: the position in play-area pixels (origin bottom left, like the UI
// layer's canvas) and, for a drag, the movement since the previous drag callback.
struct PointerEvent {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
};

}  // namespace px
