/*
 * Keeps a table of decibel parameters and turns it into linear gains for the groups. Values change
 * through setFloat, reset or a transition: transitionTo records a start and an end for each
 * parameter of a snapshot, and repeated calls of update move them along and drop the glides at the
 * end. The gains are not cached: groupGain and groupHighCut work them out from the table on each
 * call, and the change callback tells its receiver when to ask again.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Log.h"

namespace px {

namespace {

// How far the default "Pause" snapshot lowers and muffles the mix.
constexpr float kPauseLevel = -6.0f;
constexpr float kPauseHighCut = -18.0f;
constexpr float kMinHighCut = -60.0f;

}  // namespace

AudioMixer::AudioMixer() {
    const auto volume = [](AudioGroup group) {
        return Parameter{group, false, 0.0f, 0.0f, kSilentDecibels, kMaxDecibels};
    };
    const auto highCut = [](AudioGroup group) {
        return Parameter{group, true, 0.0f, 0.0f, kMinHighCut, 0.0f};
    };
    // The parameters come first because defineSnapshot refuses a name that is not in the table. No
    // entry is added or removed later, so a stored snapshot's names stay valid.
    parameters_.emplace("soundsValume", volume(AudioGroup::Sound));
    parameters_.emplace("musicValume", volume(AudioGroup::Music));
    parameters_.emplace("masterLevel", volume(AudioGroup::Master));
    parameters_.emplace("soundsLevel", volume(AudioGroup::Sound));
    parameters_.emplace("musicLevel", volume(AudioGroup::Music));
    parameters_.emplace("soundsHighCut", highCut(AudioGroup::Sound));
    parameters_.emplace("musicHighCut", highCut(AudioGroup::Music));
    defineSnapshot("Start", {{"masterLevel", 0.0f},
                             {"soundsLevel", 0.0f},
                             {"musicLevel", 0.0f},
                             {"soundsHighCut", 0.0f},
                             {"musicHighCut", 0.0f}});
    // masterLevel is not named here, so going to this snapshot leaves it where it stands. -6 dB is
    // a gain of about 0.5, -18 dB about 0.13.
    defineSnapshot("Pause", {{"soundsLevel", kPauseLevel},
                             {"musicLevel", kPauseLevel},
                             {"soundsHighCut", kPauseHighCut},
                             {"musicHighCut", kPauseHighCut}});
}

float AudioMixer::decibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN also gives silence.
    if (!(decibels > kSilentDecibels))
        return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::gainToDecibels(float gain) {
    if (!(gain > 0.0f))
        return kSilentDecibels;
    return std::max(20.0f * std::log10(gain), kSilentDecibels);
}

AudioMixer::Parameter* AudioMixer::find(std::string_view name) {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? nullptr : &found->second;
}

const AudioMixer::Parameter* AudioMixer::find(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? nullptr : &found->second;
}

void AudioMixer::changed() const {
    if (onChange_)
        onChange_();
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    Parameter* target = find(parameter);
    // Clamping would let NaN through, so it is refused here; an infinity ends up at the limit of
    // the range.
    if (target == nullptr || std::isnan(decibels)) {
        logWarning("AudioMixer", "setFloat", "parameter", parameter, "value", decibels);
        return false;
    }
    target->value = std::clamp(decibels, target->min, target->max);
    // Set by hand: the running transition no longer owns this parameter.
    const auto gliding = transition_.find(parameter);
    if (gliding != transition_.end())
        transition_.erase(gliding);
    changed();
    return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view parameter) const {
    const Parameter* found = find(parameter);
    if (found == nullptr)
        return std::nullopt;
    return found->value;
}

std::vector<std::string> AudioMixer::parameterNames() const {
    std::vector<std::string> names;
    for (const auto& [name, parameter] : parameters_)
        names.push_back(name);
    return names;
}

float AudioMixer::groupGain(AudioGroup group) const {
    float decibels = 0.0f;
    for (const auto& [name, parameter] : parameters_) {
        if (parameter.highCut)
            continue;
        if (parameter.group == group || parameter.group == AudioGroup::Master) {
            // A silent parameter silences the group, however loud the others are.
            if (!(parameter.value > kSilentDecibels))
                return 0.0f;
            // Decibels add where gains multiply. Without the check above, a mute at -80 and a
            // level of +20 would sum to -60 and still let some sound through.
            decibels += parameter.value;
        }
    }
    return decibelsToGain(decibels);
}

float AudioMixer::groupHighCut(AudioGroup group) const {
    float decibels = 0.0f;
    for (const auto& [name, parameter] : parameters_) {
        if (parameter.highCut && parameter.group == group)
            decibels += parameter.value;
    }
    return std::min(decibelsToGain(decibels), 1.0f);
}

bool AudioMixer::defineSnapshot(std::string name,
                                std::map<std::string, float, std::less<>> values) {
    // All values are checked before anything is stored, so a refused definition leaves an earlier
    // snapshot of the same name in place.
    for (const auto& [parameter, value] : values) {
        if (find(parameter) == nullptr || std::isnan(value)) {
            logWarning("AudioMixer", "defineSnapshot", "snapshot", name, "parameter", parameter);
            return false;
        }
    }
    snapshots_[std::move(name)] = std::move(values);
    return true;
}

bool AudioMixer::hasSnapshot(std::string_view name) const {
    return snapshots_.find(name) != snapshots_.end();
}

bool AudioMixer::transitionTo(std::string_view snapshot, double seconds) {
    const auto found = snapshots_.find(snapshot);
    if (found == snapshots_.end()) {
        logWarning("AudioMixer", "transitionTo", "snapshot", snapshot, "found", "no");
        return false;
    }
    // Glides of an earlier transition are dropped: a parameter this snapshot does not name stays
    // at the value it had reached.
    transition_.clear();
    for (const auto& [name, value] : found->second) {
        const Parameter* parameter = find(name);
        const float target = std::clamp(value, parameter->min, parameter->max);
        transition_.emplace(name, Glide{parameter->value, target});
    }
    transitionLength_ = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
    transitionElapsed_ = 0.0;
    // With a length of 0 this puts the values on their targets at once; otherwise it writes the
    // start values.
    update(0.0);
    return true;
}

void AudioMixer::update(double dt) {
    if (transition_.empty())
        return;
    if (std::isfinite(dt) && dt > 0.0)
        transitionElapsed_ += dt;
    const double progress =
        transitionLength_ > 0.0 ? std::min(transitionElapsed_ / transitionLength_, 1.0) : 1.0;
    for (const auto& [name, glide] : transition_) {
        // Going from 0 to -6 dB over 2 seconds, 0.5 seconds in: progress is 0.25 and the value
        // -1.5.
        find(name)->value = glide.from + static_cast<float>(progress) * (glide.to - glide.from);
    }
    // Cleared before the callback runs, so on the last step isTransitioning() is already false
    // there.
    if (progress >= 1.0)
        transition_.clear();
    changed();
}

void AudioMixer::reset() {
    // A glide left behind would overwrite the defaults at the next update. The snapshots are kept.
    transition_.clear();
    for (auto& [name, parameter] : parameters_)
        parameter.value = parameter.defaultValue;
    changed();
}

}  // namespace px
