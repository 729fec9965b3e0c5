/*
 * Builds tweens from a target, an end value and a duration. A factory checks its target, then
 * packs two closures: one stores the start value when the tween begins, the other sets a blend of
 * start and end for each eased progress. The start value sits behind a shared_ptr because the
 * closures are separate objects that must see one value. Both look the target up through a handle
 * on every run and do nothing once it is gone. Refused calls log a warning and return a TweenRef
 * that names no tween.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/scene/MathUtil.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/tween/TweenSystem.h"

namespace px {
namespace {

TweenRef startTween(Handle<Object> object, Handle<Behaviour> behaviour, float duration,
                    TweenOptions options, Tween::Driver driver) {
    // With no system, completeNow runs both closures before this function returns, so the
    // reference handed back is already inactive.
    if (TweenSystem* system = TweenSystem::current())
        return system->start(object, behaviour, duration, std::move(options), std::move(driver));
    // No system to run it: the value still gets where it was going.
    Tween tween(TweenSystem::nextId(), object, behaviour, duration, std::move(options),
                std::move(driver));
    // False for a tween that loops forever, so its value jumps to the end of a pass but its
    // callback does not run.
    if (tween.completeNow())
        tween.onComplete()();
    return {};
}

// Returns true when the caller must stop. The void pointer lets objects, behaviours and plain
// fields share the check.
bool refused(const void* target, const char* op) {
    if (target)
        return false;
    logWarning("Tweens", op, "target", "null");
    return true;
}

// A tween of one value of an object's transform: read reads it, write sets it.
template <class V, class Read, class Write, class Mix>
TweenRef transformTween(Object* object, float duration, TweenOptions options, Read read,
                        Write write, Mix mix) {
    Handle<Object> handle(object);
    auto from = std::make_shared<V>();
    // The first closure runs once, after any delay: changes made while waiting count towards the
    // start value, and a restarting loop returns to that same value on each pass.
    Tween::Driver driver{[handle, from, read] {
                             if (Object* o = handle.get())
                                 *from = read(*o);
                         },
                         [handle, from, write, mix](float k) {
                             // Blends from the stored start, not from the current value, so
                             // rounding does not build up; a change made to the same value by
                             // other code is overwritten at the next step.
                             if (Object* o = handle.get())
                                 write(*o, mix(*from, k));
                         }};
    // The empty behaviour handle makes the object itself the target.
    return startTween(handle, {}, duration, std::move(options), std::move(driver));
}

auto lerpTo(const glm::vec3& to) {
    // k is not clamped, since back eases go outside 0 to 1: from 0 to 10, a k of 1.1 gives 11.
    return [to](const glm::vec3& from, float k) { return from + (to - from) * k; };
}

// The shortest turn to the target; an overshooting ease swings a little past it.
auto turnTo(const glm::vec3& eulerTo) {
    glm::quat to = eulerToQuat(eulerTo);
    return [to](const glm::quat& from, float k) {
        // q and -q are the same rotation. Taking the one on the start's side gives the shorter
        // arc, so a 270 degree turn about one axis runs as 90 degrees the other way.
        glm::quat target = glm::dot(from, to) < 0 ? -to : to;
        return glm::normalize(glm::slerp(from, target, k));
    };
}

// A direction turned away from the reverse of `last` by up to `randomness` degrees, about an
// axis across it chosen at random. Every call takes the same number of draws.
glm::vec3 nextShakeDirection(Random& random, const glm::vec3& last, float randomness) {
    glm::vec3 across(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f),
                     random.range(-1.0f, 1.0f));
    // The axis below is at right angles to last, so this is the full angle between the result and
    // -last. A randomness of 0 gives exactly the reverse; 90 never gets past a right angle from
    // it.
    float turn = glm::radians(random.range(-randomness, randomness));
    glm::vec3 axis = glm::cross(last, across);
    // The cross product vanishes when the random vector is tiny or parallel to last. The
    // replacement avoids the x axis when last lies mostly along it, which would vanish again, and
    // it takes no further draws.
    if (glm::length(axis) < 1e-4f)
        axis = glm::cross(last, std::abs(last.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    // Each direction is built from the one before, so normalising keeps rounding from growing over
    // a long shake.
    return glm::normalize(glm::angleAxis(turn, glm::normalize(axis)) * -last);
}

glm::vec3 firstShakeDirection(Random& random) {
    glm::vec3 d(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
    // A draw near zero has no usable direction. The result has unit length, which the 0.9 test in
    // nextShakeDirection relies on.
    return glm::length(d) < 1e-4f ? glm::vec3(1, 0, 0) : glm::normalize(d);
}

// Offsets of a shake: from nothing, through points of strength (shrinking with fade-out), back
// to exactly nothing, so the shaken object ends where it started.
std::vector<glm::vec3> shakePath(uint64_t seed, float duration, const ShakeOptions& shake) {
    // A vibrato of 10 over 0.5 seconds gives 5 segments, so 6 points. A negative vibrato counts as
    // 0, and the minimum of one segment leaves just the two zero ends: no movement.
    int segments = std::max(1, int(std::lround(std::max(0, shake.vibrato) * duration)));
    // Also keeps the range drawn from -randomness to randomness the right way round.
    float randomness = std::clamp(shake.randomness, 0.0f, 180.0f);
    // The shake has its own numbers, so it never shifts the game's random sequences.
    Random random(seed, 7);
    // The loop fills only the inner points, so the first and the last stay zero.
    std::vector<glm::vec3> points(size_t(segments) + 1, glm::vec3(0));
    glm::vec3 direction = firstShakeDirection(random);
    for (int i = 1; i < segments; ++i) {
        if (i > 1)
            direction = nextShakeDirection(random, direction, randomness);
        // With 5 segments and fade-out the sizes are 0.8, 0.6, 0.4 and 0.2.
        float size = shake.fadeOut ? 1 - float(i) / float(segments) : 1.0f;
        // Strength scales each axis of the offset only; direction keeps unit length for the next
        // turn.
        glm::vec3 offset = direction * shake.strength * size;
        // Rounds after strength and fade are applied, so a component smaller than half a unit
        // becomes 0.
        if (shake.snapping)
            offset = glm::vec3(std::nearbyint(offset.x), std::nearbyint(offset.y),
                               std::nearbyint(offset.z));
        points[size_t(i)] = offset;
    }
    return points;
}

glm::vec3 alongPath(const std::vector<glm::vec3>& points, float k) {
    // A back ease can ask for progress outside the path, where there are no points.
    float clamped = std::clamp(k, 0.0f, 1.0f);
    float f = clamped * float(points.size() - 1);
    // shakePath supplies at least two points. With 6 points, k = 0.5 gives f = 2.5, halfway
    // between points 2 and 3. At k = 1 the limit holds i at 4, so points[i + 1] exists and local
    // is 1, which lands exactly on the last point.
    size_t i = std::min(size_t(f), points.size() - 2);
    float local = f - float(i);
    return points[i] + (points[i + 1] - points[i]) * local;
}

}  // namespace

TweenRef Tweens::move(Object* object, const glm::vec3& to, float duration, TweenOptions options) {
    if (refused(object, "move"))
        return {};
    // The value type cannot be deduced from the lambdas, so it is named here; it is what the
    // stored start value is kept in.
    return transformTween<glm::vec3>(
        object, duration, std::move(options), [](Object& o) { return o.position(); },
        [](Object& o, const glm::vec3& p) { o.setPosition(p); }, lerpTo(to));
}

TweenRef Tweens::moveLocal(Object* object, const glm::vec3& to, float duration,
                           TweenOptions options) {
    if (refused(object, "moveLocal"))
        return {};
    return transformTween<glm::vec3>(
        object, duration, std::move(options), [](Object& o) { return o.localPosition(); },
        [](Object& o, const glm::vec3& p) { o.setLocalPosition(p); }, lerpTo(to));
}

// Heads for an orientation, not through an angle: a target one full turn away equals the start and
// nothing spins. rotateLocalBy keeps whole turns.
TweenRef Tweens::rotate(Object* object, const glm::vec3& eulerTo, float duration,
                        TweenOptions options) {
    if (refused(object, "rotate"))
        return {};
    return transformTween<glm::quat>(
        object, duration, std::move(options), [](Object& o) { return o.rotation(); },
        [](Object& o, const glm::quat& q) { o.setRotation(q); }, turnTo(eulerTo));
}

TweenRef Tweens::rotateLocal(Object* object, const glm::vec3& eulerTo, float duration,
                             TweenOptions options) {
    if (refused(object, "rotateLocal"))
        return {};
    return transformTween<glm::quat>(
        object, duration, std::move(options), [](Object& o) { return o.localRotation(); },
        [](Object& o, const glm::quat& q) { o.setLocalRotation(q); }, turnTo(eulerTo));
}

TweenRef Tweens::rotateLocalBy(Object* object, const glm::vec3& eulerBy, float duration,
                               TweenOptions options) {
    if (refused(object, "rotateLocalBy"))
        return {};
    return transformTween<glm::quat>(
        object, duration, std::move(options), [](Object& o) { return o.localRotation(); },
        [](Object& o, const glm::quat& q) { o.setLocalRotation(q); },
        [eulerBy](const glm::quat& from, float k) {
            // Scales the angles before making the quaternion, so a full turn at k = 0.5 is half a
            // turn. Multiplying on the right turns about the object's own axes as they were at the
            // start.
            return glm::normalize(from * eulerToQuat(eulerBy * k));
        });
}

// A back ease carries the scale past its ends: InBack from 0 to 1 dips to about -0.1 before it
// grows.
TweenRef Tweens::scale(Object* object, const glm::vec3& to, float duration, TweenOptions options) {
    if (refused(object, "scale"))
        return {};
    return transformTween<glm::vec3>(
        object, duration, std::move(options), [](Object& o) { return o.localScale(); },
        [](Object& o, const glm::vec3& s) { o.setLocalScale(s); }, lerpTo(to));
}

TweenRef Tweens::shakePosition(Object* object, float duration, const glm::vec3& strength,
                               int vibrato, TweenOptions options) {
    // The fields not named keep their defaults, so this form fades out and does not snap.
    return shakePosition(object, duration, ShakeOptions{.strength = strength, .vibrato = vibrato},
                         std::move(options));
}

TweenRef Tweens::shakePosition(Object* object, float duration, const ShakeOptions& shake,
                               TweenOptions options) {
    if (refused(object, "shakePosition"))
        return {};
    // The path is fixed now, even if the tween has a delay. A fresh id as the seed makes each
    // shake differ; it is not the id of the tween itself.
    auto path =
        std::make_shared<std::vector<glm::vec3>>(shakePath(TweenSystem::nextId(), duration, shake));
    // The ease still shapes progress along the path: with the default OutQuad, three quarters of
    // it is covered by half time.
    return transformTween<glm::vec3>(
        object, duration, std::move(options), [](Object& o) { return o.localPosition(); },
        [](Object& o, const glm::vec3& p) { o.setLocalPosition(p); },
        [path](const glm::vec3& from, float k) { return from + alongPath(*path, k); });
}

TweenRef Tweens::colorOf(Behaviour* owner, ColorTweenTarget* target, const glm::vec4& to,
                         float duration, TweenOptions options) {
    if (refused(owner, "color"))
        return {};
    // Only the owner is tracked. target is a plain pointer, so it must not be null and must live
    // as long as the owner does.
    Handle<Behaviour> handle(owner);
    auto from = std::make_shared<glm::vec4>();
    Tween::Driver driver{[handle, target, from] {
                             if (handle.get())
                                 *from = target->tweenColor();
                         },
                         [handle, target, from, to](float k) {
                             if (handle.get())
                                 target->setTweenColor(*from + (to - *from) * k);
                         }};
    // Passing both handles lets a kill by object and a kill by behaviour each find this tween.
    return startTween(owner->object(), handle, duration, std::move(options), std::move(driver));
}

TweenRef Tweens::alphaOf(Behaviour* owner, ColorTweenTarget* target, float to, float duration,
                         TweenOptions options) {
    if (refused(owner, "alpha"))
        return {};
    Handle<Behaviour> handle(owner);
    auto from = std::make_shared<float>(0.0f);
    Tween::Driver driver{[handle, target, from] {
                             if (handle.get())
                                 *from = target->tweenColor().a;
                         },
                         [handle, target, from, to](float k) {
                             if (!handle.get())
                                 return;
                             // Reads the colour afresh at each step and replaces only its alpha,
                             // so red, green and blue can change while the fade runs.
                             glm::vec4 c = target->tweenColor();
                             c.a = *from + (to - *from) * k;
                             target->setTweenColor(c);
                         }};
    return startTween(owner->object(), handle, duration, std::move(options), std::move(driver));
}

TweenRef Tweens::materialColorOf(Behaviour* owner, MaterialColorTarget* target, const glm::vec4& to,
                                 float duration, int materialIndex, TweenOptions options) {
    if (refused(owner, "materialColor"))
        return {};
    if (materialIndex < 0 || materialIndex >= target->materialCount()) {
        logWarning("Tweens", "materialColor", "object", owner->object()->name(), "materialIndex",
                   materialIndex, "materials", target->materialCount());
        return {};
    }
    Handle<Behaviour> handle(owner);
    auto from = std::make_shared<glm::vec4>();
    // The renderer may lose materials while the tween runs: check the index at every step.
    auto valid = [target, materialIndex] { return materialIndex < target->materialCount(); };
    Tween::Driver driver{[handle, target, from, valid, materialIndex] {
                             // The handle comes first because valid() calls into target, which may
                             // be gone along with the owner.
                             if (handle.get() && valid())
                                 *from = target->materialColor(materialIndex);
                         },
                         [handle, target, from, valid, materialIndex, to](float k) {
                             // A missing index skips only this step; the tween keeps running and
                             // writes again if the index becomes valid.
                             if (handle.get() && valid())
                                 target->setMaterialColor(materialIndex, *from + (to - *from) * k);
                         }};
    return startTween(owner->object(), handle, duration, std::move(options), std::move(driver));
}

TweenRef Tweens::value(Behaviour* owner, float* field, float to, float duration,
                       TweenOptions options) {
    // Stops at the first null, so one refused call logs one warning. field must live as long as
    // owner, as a member of it does.
    if (refused(owner, "value") || refused(field, "value"))
        return {};
    return value(
        owner, [field] { return *field; }, [field](float v) { *field = v; }, to, duration,
        std::move(options));
}

TweenRef Tweens::value(Behaviour* owner, std::function<float()> get, std::function<void(float)> set,
                       float to, float duration, TweenOptions options) {
    if (refused(owner, "value"))
        return {};
    // Calling an empty std::function throws, so it is refused here instead of failing in a later
    // step.
    if (!get || !set) {
        logWarning("Tweens", "value", "object", owner->object()->name(), "accessor", "missing");
        return {};
    }
    Handle<Behaviour> handle(owner);
    auto from = std::make_shared<float>(0.0f);
    Tween::Driver driver{[handle, get, from] {
                             // get and set are called only while the owner lives, so they may
                             // capture it.
                             if (handle.get())
                                 *from = get();
                         },
                         [handle, set, from, to](float k) {
                             if (handle.get())
                                 set(*from + (to - *from) * k);
                         }};
    return startTween(owner->object(), handle, duration, std::move(options), std::move(driver));
}

// Values stay where the tweens left them and no completion callbacks run. A null object matches
// nothing and gives 0.
int Tweens::kill(const Object* object) {
    TweenSystem* system = TweenSystem::current();
    return system ? system->kill(object) : 0;
}

// Finds only tweens started with this behaviour as owner; transform tweens of its object carry no
// behaviour and go on.
int Tweens::kill(const Behaviour* behaviour) {
    TweenSystem* system = TweenSystem::current();
    return system ? system->kill(behaviour) : 0;
}

}  // namespace px
