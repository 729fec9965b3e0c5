#pragma once
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/System.h"

namespace px {

// Advances the enabled animators in step 6 of the frame, in the order they were enabled.
class AnimationSystem : public System {
public:
    explicit AnimationSystem(World&) {}
    const char* name() const override { return "AnimationSystem"; }
    void animate(float scaledDt, float unscaledDt) override;
    void add(Animator* animator);
    void remove(Animator* animator);

private:
    std::vector<Handle<Animator>> animators_;
};

}  // namespace px
