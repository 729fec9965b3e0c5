/*
 * Holds handles to the animators that Animator::onEnable adds and onDisable removes, and advances
 * each active one once per animate call with the scaled or unscaled step it asks for.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace px {

PX_REGISTER_SYSTEM(AnimationSystem, 50);

void AnimationSystem::add(Animator* animator) {
    Handle<Animator> h(animator);
    if (std::find(animators_.begin(), animators_.end(), h) == animators_.end())
        animators_.push_back(h);
}

void AnimationSystem::remove(Animator* animator) {
    Handle<Animator> h(animator);
    animators_.erase(std::remove(animators_.begin(), animators_.end(), h), animators_.end());
}

void AnimationSystem::animate(float scaledDt, float unscaledDt) {
    // An event may enable or disable animators: walk a copy.
    std::vector<Handle<Animator>> list = animators_;
    for (const Handle<Animator>& h : list) {
        // Both checks are made at the animator's turn, because an earlier one's event may have
        // removed or disabled it during this walk.
        Animator* a = h.get();
        if (a && a->isActiveAndEnabled())
            a->advance(a->unscaledTime ? unscaledDt : scaledDt);
    }
    std::erase_if(animators_, [](const Handle<Animator>& h) { return !h.get(); });
}

}  // namespace px
