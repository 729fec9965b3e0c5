#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/ui/FillMethod.h"
#include "platform/ui/ShapeMask.h"

namespace px {

class Object;
class TextBlock;

// One quad of the UI picture, ready for the GPU: on the screen in play-area pixels (origin
// bottom left), or in the 3-D world (world texts and sprites) at worldCorners.
struct UIDrawItem {
    enum class Kind {
        Solid,  // a plain rectangle
        Shape,  // a procedural shape's coverage, rendered at maskSize
        Text,   // a text block's coverage
    };
    Kind kind = Kind::Solid;
    const Object* object = nullptr;  // the element it draws
    // Lower left, lower right, upper right, upper left.
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec3, 4> worldCorners{};  // used by world items instead of corners
    glm::vec4 color{1.0f};                    // group alpha and button tint included
    // Shape
    ShapeKind shape = ShapeKind::Rect;
    glm::ivec2 maskSize{1, 1};
    float radius = 0;     // pixels
    float thickness = 0;  // pixels
    // Fill
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Text
    std::shared_ptr<const TextBlock> text;
};

}  // namespace px
