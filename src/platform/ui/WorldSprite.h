#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/ColorTweenTarget.h"
#include "platform/ui/ShapeMask.h"

namespace px {

// A flat procedural shape standing in the 3-D world (a marker, a glow, an arrow over a pipe):
// size world units in the object's local XY plane around the pivot, seen from -Z like a world
// text. cornerRadius and thickness are in world units too; resolution is texture pixels a unit.
class WorldSprite : public Behaviour, public ColorTarget, public ColorTweenTarget {
    PX_BEHAVIOUR(WorldSprite, Behaviour)
public:
    std::string shape = "circle";
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    float cornerRadius = 0.1f;
    float thickness = 0.1f;
    float resolution = 128.0f;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    // Below 1 only that share shows, as a bar from the left edge (a part-filled star).
    float fillAmount = 1.0f;

    // An unknown name reads as a plain rectangle.
    ShapeKind shapeKind() const;
    // Texture pixels per world unit, kept within what a GPU takes.
    float usableResolution() const;

    void setAnimatedColor(const glm::vec4& c) override { color = c; }
    glm::vec4 tweenColor() const override { return color; }
    void setTweenColor(const glm::vec4& c) override { color = c; }
};

}  // namespace px
