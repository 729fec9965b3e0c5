#pragma once
#include <cstdint>
#include <functional>

#include "platform/scene/Handle.h"
#include "platform/tween/TweenOptions.h"

namespace px {

// One running tween: its target, its timing and the two steps that move the target (read the
// start value when the tween begins, set the value for an eased progress). A tween whose target
// is gone ends without touching anything and without its completion callback.
class Tween {
public:
    struct Driver {
        std::function<void()> begin;             // reads the start value
        std::function<void(float eased)> apply;  // 0 is the start value, 1 the end value
    };

    // behaviour may be empty when the target is the object itself.
    Tween(uint64_t id, Handle<Object> object, Handle<Behaviour> behaviour, float duration,
          TweenOptions options, Driver driver);

    uint64_t id() const { return id_; }
    bool unscaled() const { return options_.unscaled; }
    const Callback& onComplete() const { return options_.onComplete; }
    // Finished: completed or killed. A finished tween never moves its target again.
    bool finished() const { return finished_; }
    void kill() { finished_ = true; }

    bool targetAlive() const;
    // The tween belongs to this object (as its own target or through one of its behaviours).
    bool belongsTo(const Object* object) const;
    bool belongsTo(const Behaviour* behaviour) const;

    // Moves the tween on by dt seconds; true when it completed in this call, so the caller
    // fires the completion callback (after the final value is set).
    bool advance(float dt);
    // Jumps to the end of the last pass; true when that completes it (a tween that loops
    // forever has no end: it stops at the end of a pass and reports false).
    bool completeNow();

private:
    void applyProgress(float t);
    // The progress at the end of the last pass: a yoyo with an even number of passes ends back
    // at the start.
    float finalProgress() const;

    uint64_t id_;
    Handle<Object> object_;
    Handle<Behaviour> behaviour_;
    bool hasBehaviour_;
    float duration_;
    TweenOptions options_;
    Driver driver_;
    float delayLeft_;
    double elapsed_ = 0;
    bool begun_ = false;
    bool finished_ = false;
};

}  // namespace px
