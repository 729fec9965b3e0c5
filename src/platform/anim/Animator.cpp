/*
 * Plays one named state at a time by writing its clip's sampled values to the target objects. play
 * picks the state, binds a target to each track and shows the first pose; advance then moves the
 * time, applies the pose and sends the events passed. Since an event may call play again,
 * playSerial_ counts the plays, and the running pass stops when it has changed.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/scene/Log.h"
#include "platform/scene/MathUtil.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace px {

PX_REGISTER_STRUCT(AnimatorState) {
    PX_FIELD(name);
    PX_FIELD(clip);
    PX_FIELD(speed);
    PX_FIELD(loop);
}

PX_REGISTER(Animator) {
    PX_FIELD(states);
    PX_FIELD(defaultState);
    PX_FIELD(speed);
    PX_FIELD(unscaledTime);
}

// A state played before start is kept; the default applies only while nothing has been played.
void Animator::start() {
    if (current_ < 0 && !defaultState.empty())
        play(defaultState);
}

void Animator::onEnable() {
    if (auto* s = world().system<AnimationSystem>())
        s->add(this);
}

void Animator::onDisable() {
    if (auto* s = world().system<AnimationSystem>())
        s->remove(this);
}

const Animator::State* Animator::state() const {
    return current_ >= 0 && current_ < int(states.size()) ? &states[size_t(current_)] : nullptr;
}

bool Animator::hasState(const std::string& name) const {
    for (const State& s : states)
        if (s.name == name)
            return true;
    return false;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return state() ? state()->name : none;
}

// A clip of zero length reports 0, which avoids a division by zero.
float Animator::normalizedTime() const {
    return clip_ && clip_->length > 0 ? time_ / clip_->length : 0.0f;
}

std::vector<const AnimationClip*> Animator::clips() const {
    std::vector<const AnimationClip*> out;
    for (const State& s : states)
        if (const AnimationClip* c = AnimationClip::tryLoad(s.clip.path))
            out.push_back(c);
    return out;
}

// When several states share a name the last one wins. An unknown name or an unreadable clip
// returns before anything changes, so the current state plays on. normalized is a share of the
// clip: 0.25 of a 2 s clip starts at 0.5 s.
void Animator::play(const std::string& name, int /*layer*/, float normalized) {
    int found = -1;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            found = int(i);
    if (found < 0) {
        logWarning("Animator", "play", "object", object()->name(), "unknownState", name);
        return;
    }
    const AnimationClip* clip = AnimationClip::tryLoad(states[size_t(found)].clip.path);
    if (!clip)
        return;
    current_ = found;
    clip_ = clip;
    time_ = std::clamp(normalized, 0.0f, 1.0f) * clip->length;
    // For a loop the end is the same moment as the beginning, so starting at 1 starts at 0.
    if (states[size_t(found)].loop && clip->length > 0 && normalized >= 1.0f)
        time_ = 0;
    ended_ = false;
    // This also rises when the same state is played again, so a restart from an event is noticed
    // too.
    ++playSerial_;
    bindTargets();
    applyPose();
}

// targets_ runs parallel to the clip's tracks. A missing target is stored as null rather than
// skipped, or later tracks would drive the wrong objects. Paths are looked up only here, so a
// child added later is not found until the next play.
void Animator::bindTargets() {
    targets_.clear();
    for (const AnimationClip::Track& t : clip_->tracks) {
        Object* target = t.path.empty() ? object() : object()->findChild(t.path);
        if (!target)
            logWarning("Animator", "play", "object", object()->name(), "missingTarget", t.path);
        targets_.push_back(target);
    }
}

void Animator::applyPose() {
    if (!clip_)
        return;
    for (size_t i = 0; i < clip_->tracks.size() && i < targets_.size(); ++i) {
        Object* target = targets_[i].get();
        if (!target)
            continue;
        const AnimationClip::Track& track = clip_->tracks[i];
        glm::vec4 v = track.sample(time_);
        switch (track.property) {
            case AnimationClip::Property::LocalPosition:
                target->setLocalPosition(glm::vec3(v));
                break;
            case AnimationClip::Property::LocalRotation:
                target->setLocalEulerAngles(glm::vec3(v));
                break;
            case AnimationClip::Property::LocalScale:
                target->setLocalScale(glm::vec3(v));
                break;
            case AnimationClip::Property::Active:
                target->setActive(v.x >= 0.5f);
                break;
            case AnimationClip::Property::Color:
                for (auto& b : target->behaviours())
                    if (auto* c = dynamic_cast<ColorTarget*>(b.get()))
                        c->setAnimatedColor(v);
                break;
        }
    }
}

// The window includes from but leaves out to, so neighbouring steps do not send an event twice:
// one at 0.5 in a 1 s clip is skipped by the step 0.4 to 0.5 and sent by the step that begins at
// 0.5. includeTo closes the window for the last step of a clip that does not loop.
void Animator::fireEvents(float from, float to, bool includeTo) {
    uint64_t serial = playSerial_;
    // The loop walks this clip even if an event replaces clip_; the clip cache keeps it alive.
    const AnimationClip* clip = clip_;
    for (const AnimationClip::Event& e : clip->events) {
        bool inside = e.time >= from && (includeTo ? e.time <= to : e.time < to);
        if (!inside)
            continue;
        object()->sendMessage(e.op, e.arg);
        // An event that plays another state or removes the object ends this pass.
        if (serial != playSerial_ || !isAlive())
            return;
    }
}

void Animator::advance(float dt) {
    const State* s = state();
    if (!s || !clip_)
        return;
    float delta = dt * speed * s->speed;
    // A finished clip, or a zero or negative step, sends no events, but the pose is still written
    // again over changes made elsewhere.
    if (delta <= 0 || ended_) {
        applyPose();  // speed 0 freezes the pose where it is
        return;
    }
    uint64_t serial = playSerial_;
    float from = time_;
    float to = time_ + delta;
    float length = clip_->length;
    // With length 1, time 0.9 and a step of 1.3, to is 2.2: the passes cover 0.9 to 1, then 0 to
    // 1, and the rest ends at 0.2. The length test matters, as a zero length would never bring to
    // below it.
    if (s->loop && length > 0) {
        // Each pass over the clip fires its events once, also when a long frame wraps twice.
        while (to >= length) {
            time_ = length;
            applyPose();
            fireEvents(from, length, false);
            if (serial != playSerial_ || !isAlive())
                return;
            to -= length;
            from = 0;
        }
        time_ = to;
        applyPose();
        fireEvents(from, to, false);
        return;
    }
    bool reachesEnd = to >= length;
    time_ = reachesEnd ? length : to;
    // The mark is set before the events go out. An event that plays another state clears it, and
    // setting it afterwards would stop that new state at once.
    if (reachesEnd)
        ended_ = true;
    applyPose();
    fireEvents(from, time_, reachesEnd);
}

}  // namespace px
