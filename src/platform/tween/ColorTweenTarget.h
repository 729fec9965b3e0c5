#pragma once
#include <glm/vec4.hpp>

namespace px {

// A behaviour whose colour tweens can change: UI images and texts, world sprites.
class ColorTweenTarget {
public:
    virtual ~ColorTweenTarget() = default;
    virtual glm::vec4 tweenColor() const = 0;
    virtual void setTweenColor(const glm::vec4& color) = 0;
};

}  // namespace px
