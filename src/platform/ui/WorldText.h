#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/ColorTweenTarget.h"
#include "platform/ui/TextStyle.h"

namespace px {

class TextBlock;

// A text standing in the 3-D world (the level number on a jumper pipe): drawn in the object's
// local XY plane, read from the side the cameras look from (-Z), centred on the object by
// default, hidden behind what stands in front of it. fontSize is in world units; resolution is
// how many texture pixels a world unit gets. Lines break at "\n" only.
class WorldText : public Behaviour, public ColorTarget, public ColorTweenTarget {
    PX_BEHAVIOUR(WorldText, Behaviour)
public:
    std::string text;
    std::string font = "DejaVuSans";
    float fontSize = 0.5f;
    float resolution = 128.0f;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};  // the point of the text block at the object: (0, 0) lower left

    void setText(const std::string& value) { text = value; }
    // The rendered block (made again only when the text or its style changed).
    std::shared_ptr<const TextBlock> block() const;
    // The block's size in world units.
    glm::vec2 worldSize() const;

    void setAnimatedColor(const glm::vec4& c) override { color = c; }
    glm::vec4 tweenColor() const override { return color; }
    void setTweenColor(const glm::vec4& c) override { color = c; }

private:
    float usableResolution() const;
    struct Cache {
        TextStyle style;
        std::shared_ptr<const TextBlock> block;
    };
    mutable std::shared_ptr<Cache> cache_;
};

}  // namespace px
