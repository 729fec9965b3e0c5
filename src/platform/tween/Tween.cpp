#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/scene/Object.h"

namespace px {
namespace {
// NaN and negative times count as none.
float nonNegative(float value) {
    return value > 0 ? value : 0;
}

// Frame times are floats: a step that falls short of a mark by less than this reaches it.
constexpr double kTolerance = 1e-6;
}  // namespace

Tween::Tween(uint64_t id, Handle<Object> object, Handle<Behaviour> behaviour, float duration,
             TweenOptions options, Driver driver)
    : id_(id),
      object_(object),
      behaviour_(behaviour),
      hasBehaviour_(behaviour.isSet()),
      duration_(nonNegative(duration)),
      options_(std::move(options)),
      driver_(std::move(driver)),
      delayLeft_(nonNegative(options_.delay)) {
    if (options_.loops == 0)
        options_.loops = 1;
    if (options_.loops < 0)
        options_.loops = -1;
}

bool Tween::targetAlive() const {
    if (hasBehaviour_)
        return behaviour_.get() != nullptr;
    return object_.get() != nullptr;
}

bool Tween::belongsTo(const Object* object) const {
    return object && object_.id() == object->id();
}

bool Tween::belongsTo(const Behaviour* behaviour) const {
    return behaviour && hasBehaviour_ && behaviour_.id() == behaviour->id();
}

bool Tween::advance(float dt) {
    if (finished_)
        return false;
    if (!targetAlive()) {
        finished_ = true;
        return false;
    }
    dt = nonNegative(dt);
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kTolerance)
            return false;
        dt = delayLeft_ < 0 ? -delayLeft_ : 0;  // the rest of this step already counts
        delayLeft_ = 0;
    }
    if (!begun_) {
        begun_ = true;
        if (driver_.begin)
            driver_.begin();
    }
    // A tween of no duration has nothing to loop over: it ends at once, whatever its loops.
    if (duration_ <= 0) {
        applyProgress(finalProgress());
        finished_ = true;
        return true;
    }
    elapsed_ += dt;
    if (options_.loops > 0 && elapsed_ + kTolerance >= double(duration_) * options_.loops) {
        applyProgress(finalProgress());
        finished_ = true;
        return true;
    }
    // A tween that loops forever only needs the parity of its pass: keeping the time small keeps
    // it precise over hours.
    if (options_.loops < 0)
        elapsed_ = std::fmod(elapsed_, 2.0 * duration_);
    double pass = std::floor(elapsed_ / duration_);
    float t = float((elapsed_ - pass * duration_) / duration_);
    bool backwards = options_.loopType == LoopType::Yoyo && std::fmod(pass, 2.0) >= 1.0;
    applyProgress(backwards ? 1 - t : t);
    return false;
}

bool Tween::completeNow() {
    if (finished_ || !targetAlive()) {
        finished_ = true;
        return false;
    }
    if (!begun_) {
        begun_ = true;
        if (driver_.begin)
            driver_.begin();
    }
    applyProgress(finalProgress());
    finished_ = true;
    return options_.loops > 0;
}

float Tween::finalProgress() const {
    bool endsBackwards =
        options_.loopType == LoopType::Yoyo && options_.loops > 0 && options_.loops % 2 == 0;
    return endsBackwards ? 0.0f : 1.0f;
}

void Tween::applyProgress(float t) {
    if (driver_.apply)
        driver_.apply(applyEase(options_.ease, t, options_.overshoot));
}

}  // namespace px
