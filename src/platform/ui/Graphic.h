#pragma once
#include <glm/vec4.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/ColorTweenTarget.h"

namespace px {

class RectTransform;

// The base of the UI elements that draw: a colour (animation clips and tweens set it) and
// whether the element takes pointer hits. An element that takes hits gets presses and hides
// everything below it from the pointer, even when it is fully transparent (a transparent
// full-screen image is the usual touch area). Graphics draw on an object with a RectTransform.
class Graphic : public Behaviour, public ColorTarget, public ColorTweenTarget {
    PX_BEHAVIOUR(Graphic, Behaviour)
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;

    // A multiplier on the colour when drawn, set by a button on its own graphic (pressed,
    // disabled); it leaves the colour itself to tweens and clips.
    const glm::vec4& tint() const { return tint_; }
    void setTint(const glm::vec4& tint) { tint_ = tint; }

    void setAnimatedColor(const glm::vec4& c) override { color = c; }
    glm::vec4 tweenColor() const override { return color; }
    void setTweenColor(const glm::vec4& c) override { color = c; }

private:
    glm::vec4 tint_{1.0f};
};

}  // namespace px
