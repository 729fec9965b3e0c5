#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/System.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRef.h"

namespace px {

// Runs the world's tweens in step 6 of the frame, after the animation players, on scaled time
// (or unscaled time for tweens that ask for it). Tweens end with their targets.
class TweenSystem : public System {
public:
    static constexpr int kOrder = 60;

    explicit TweenSystem(World&) {}
    const char* name() const override { return "TweenSystem"; }
    // The system of the current world; null when there is no world or it runs without systems.
    static TweenSystem* current();

    // Starts a tween. It takes its first step at once, so a tween without delay reads its start
    // value now and a tween without duration completes now, its callback included.
    TweenRef start(Handle<Object> object, Handle<Behaviour> behaviour, float duration,
                   TweenOptions options, Tween::Driver driver);

    void animate(float scaledDt, float unscaledDt) override;
    void objectDestroying(Object& object) override;

    bool isActive(uint64_t id) const;
    bool kill(uint64_t id);
    // Kills the tweens of the object (its own and those of its behaviours); returns how many.
    int kill(const Object* object);
    int kill(const Behaviour* behaviour);
    // Running tweens (finished ones are swept at the end of each step).
    size_t runningCount() const;

    // Ids for tweens made with or without a system, unique in the process.
    static uint64_t nextId();

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace px
