#pragma once
#include <concepts>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/tween/ColorTweenTarget.h"
#include "platform/tween/MaterialColorTarget.h"
#include "platform/tween/ShakeOptions.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenRef.h"

namespace px {

class Object;

// The tweens the game starts, all on the current world. Each reads its start value when it
// begins (after its delay) and ends with its target; a null target starts nothing (logged).
// Without a tween system (a world made without systems) a tween completes at once.
class Tweens {
public:
    // Transforms. Rotations take Euler degrees and turn the shortest way; rotateLocalBy adds
    // angles about the object's own axes and may turn any amount (a spin of 360 degrees).
    static TweenRef move(Object* object, const glm::vec3& to, float duration,
                         TweenOptions options = {});
    static TweenRef moveLocal(Object* object, const glm::vec3& to, float duration,
                              TweenOptions options = {});
    static TweenRef rotate(Object* object, const glm::vec3& eulerTo, float duration,
                           TweenOptions options = {});
    static TweenRef rotateLocal(Object* object, const glm::vec3& eulerTo, float duration,
                                TweenOptions options = {});
    static TweenRef rotateLocalBy(Object* object, const glm::vec3& eulerBy, float duration,
                                  TweenOptions options = {});
    static TweenRef scale(Object* object, const glm::vec3& to, float duration,
                          TweenOptions options = {});
    // Shakes the local position around where it was at the start, vibrato times a second, each
    // offset up to strength and shrinking to nothing; it ends where it started.
    static TweenRef shakePosition(Object* object, float duration, const glm::vec3& strength,
                                  int vibrato = 10, TweenOptions options = {});
    // The same with every setting of the shake (randomness, snapping, fade-out).
    static TweenRef shakePosition(Object* object, float duration, const ShakeOptions& shake,
                                  TweenOptions options);

    // Colours of UI images and texts, sprites (ColorTweenTarget) and materials.
    template <class T>
    requires std::derived_from<T, Behaviour> && std::derived_from<T, ColorTweenTarget>
    static TweenRef color(T* target, const glm::vec4& to, float duration,
                          TweenOptions options = {}) {
        return colorOf(target, target, to, duration, std::move(options));
    }
    template <class T>
    requires std::derived_from<T, Behaviour> && std::derived_from<T, ColorTweenTarget>
    static TweenRef alpha(T* target, float to, float duration, TweenOptions options = {}) {
        return alphaOf(target, target, to, duration, std::move(options));
    }
    template <class T>
    requires std::derived_from<T, Behaviour> && std::derived_from<T, MaterialColorTarget>
    static TweenRef materialColor(T* renderer, const glm::vec4& to, float duration,
                                  int materialIndex = 0, TweenOptions options = {}) {
        return materialColorOf(renderer, renderer, to, duration, materialIndex, std::move(options));
    }

    // Floats: a field of a behaviour (the tween ends with that behaviour), or a getter and
    // setter pair whose owner's life bounds the tween.
    static TweenRef value(Behaviour* owner, float* field, float to, float duration,
                          TweenOptions options = {});
    static TweenRef value(Behaviour* owner, std::function<float()> get,
                          std::function<void(float)> set, float to, float duration,
                          TweenOptions options = {});

    // Kills without completing: the tweens of an object (its own and its behaviours'), or of
    // one behaviour. Returns how many were running.
    static int kill(const Object* object);
    static int kill(const Behaviour* behaviour);

private:
    static TweenRef colorOf(Behaviour* owner, ColorTweenTarget* target, const glm::vec4& to,
                            float duration, TweenOptions options);
    static TweenRef alphaOf(Behaviour* owner, ColorTweenTarget* target, float to, float duration,
                            TweenOptions options);
    static TweenRef materialColorOf(Behaviour* owner, MaterialColorTarget* target,
                                    const glm::vec4& to, float duration, int materialIndex,
                                    TweenOptions options);
};

}  // namespace px
