/*
 * Owns the tweens and steps them once per animate call. start adds a tween and gives it a
 * zero-length first step, while the kill functions only mark tweens as finished. The sweep at the
 * end of animate is what removes them, so callbacks can start or kill tweens during the loop
 * without shifting its elements.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace px {

PX_REGISTER_SYSTEM(TweenSystem, TweenSystem::kOrder);

TweenSystem* TweenSystem::current() {
    World* world = World::current();
    return world ? world->system<TweenSystem>() : nullptr;
}

uint64_t TweenSystem::nextId() {
    // Counts from 1, so the 0 of a default TweenRef matches no tween. The counter is not atomic:
    // calls must not overlap between threads.
    static uint64_t last = 0;
    return ++last;
}

TweenRef TweenSystem::start(Handle<Object> object, Handle<Behaviour> behaviour, float duration,
                            TweenOptions options, Tween::Driver driver) {
    auto tween = std::make_unique<Tween>(nextId(), object, behaviour, duration, std::move(options),
                                         std::move(driver));
    TweenRef ref(tween->id());
    Tween* raw = tween.get();
    tweens_.push_back(std::move(tween));
    // The callback may start or kill tweens: call it through a copy, after the list is settled.
    if (raw->advance(0)) {
        Callback done = raw->onComplete();
        done();
    }
    return ref;
}

void TweenSystem::animate(float scaledDt, float unscaledDt) {
    // Tweens started by callbacks during this step take their first real step next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A callback's start may reallocate the vector, but the tween itself stays put behind its
        // unique_ptr. A tween killed earlier in this loop returns false from advance, so its
        // callback does not run.
        Tween* tween = tweens_[i].get();
        if (tween->advance(tween->unscaled() ? unscaledDt : scaledDt)) {
            Callback done = tween->onComplete();
            done();
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->finished(); });
}

void TweenSystem::objectDestroying(Object& object) {
    // The object reads as absent from now on; its tweens stop before anything else can run.
    kill(&object);
}

bool TweenSystem::isActive(uint64_t id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const std::unique_ptr<Tween>& t) {
        // A tween whose target has gone is marked finished only at its next step, so the target is
        // checked here too.
        return t->id() == id && !t->finished() && t->targetAlive();
    });
}

bool TweenSystem::kill(uint64_t id) {
    for (auto& t : tweens_)
        if (t->id() == id && !t->finished()) {
            t->kill();
            return true;
        }
    return false;
}

int TweenSystem::kill(const Object* object) {
    int killed = 0;
    for (auto& t : tweens_)
        if (!t->finished() && t->belongsTo(object)) {
            t->kill();
            ++killed;
        }
    return killed;
}

int TweenSystem::kill(const Behaviour* behaviour) {
    int killed = 0;
    for (auto& t : tweens_)
        if (!t->finished() && t->belongsTo(behaviour)) {
            t->kill();
            ++killed;
        }
    return killed;
}

// Goes by the finished mark alone, without the target check isActive makes.
size_t TweenSystem::runningCount() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                [](const std::unique_ptr<Tween>& t) { return !t->finished(); }));
}

}  // namespace px
