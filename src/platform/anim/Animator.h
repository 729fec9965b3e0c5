#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Behaviour.h"

namespace px {

// Plays named states of clips on its object and the object's children. The clip time advances
// in step 6 of the frame by scaled time (or unscaled time, so panels move while paused); the
// events of the clip call named operations on the object's behaviours, once per pass.
// A named state: the clip it plays, its speed and whether it loops.
struct AnimatorState {
    PX_STRUCT(AnimatorState)
    std::string name;
    AssetRef clip;
    float speed = 1.0f;
    bool loop = false;
};

class Animator : public Behaviour {
    PX_BEHAVIOUR(Animator, Behaviour)
public:
    using State = AnimatorState;

    // Scene data.
    std::vector<State> states;
    std::string defaultState;
    float speed = 1.0f;
    bool unscaledTime = false;

    // Plays a state from a normalised time (0 = start, 1 = end). Layer 0 is the only layer.
    void play(const std::string& state, int layer = 0, float normalizedTime = 0.0f);
    void setSpeed(float s) { speed = s; }
    float getSpeed() const { return speed; }
    bool hasState(const std::string& state) const;
    const std::string& currentState() const;
    float normalizedTime() const;
    float time() const { return time_; }
    // Every clip used by the states, in state order (a clip used twice appears twice).
    std::vector<const AnimationClip*> clips() const;

    // Advances the clip; fires the events passed.
    void advance(float dt);

    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    const State* state() const;
    void applyPose();
    void bindTargets();
    void fireEvents(float from, float to, bool includeTo);

    int current_ = -1;
    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
    bool ended_ = false;
    uint64_t playSerial_ = 0;
    std::vector<Handle<Object>> targets_;
};

}  // namespace px
