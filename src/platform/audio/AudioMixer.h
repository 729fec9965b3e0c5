#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioGroup.h"

namespace px {

// The mixer: groups "sound" and "music" under a master, driven by exposed parameters in
// decibels, and named snapshots that glide those parameters to new values.
//
// Exposed parameters (0 dB is unity, -80 dB and below is silence):
//   soundsValume, musicValume   the mute switches of the settings (sound and music groups)
//   masterLevel, soundsLevel, musicLevel   mix levels, what snapshots normally move
//   soundsHighCut, musicHighCut   damping of the highs (0 dB: none), the "muffled" pause mix
// The switches and the levels are separate parameters so that a snapshot never undoes a mute.
//
// Snapshots "Start" (everything at 0 dB) and "Pause" (quieter, muffled) exist from the start;
// more can be defined. A transition moves each parameter of the snapshot in a straight line
// (in dB) from where it stands to the snapshot's value; setting a parameter by hand takes it out
// of a running transition.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    AudioMixer();

    // 10^(dB/20); exactly 0 at -80 dB and below.
    static float decibelsToGain(float decibels);
    // The inverse; -80 for a gain of 0.
    static float gainToDecibels(float gain);

    // False (and nothing changes) for an unknown name or a value that is not a number.
    // Values beyond a parameter's range are clamped to it.
    bool setFloat(std::string_view parameter, float decibels);
    std::optional<float> getFloat(std::string_view parameter) const;
    std::vector<std::string> parameterNames() const;

    std::optional<AudioGroup> findGroup(std::string_view name) const {
        return audioGroupByName(name);
    }
    // Linear gain of a group: its own parameters times the master's.
    float groupGain(AudioGroup group) const;
    // Linear gain of the group's high frequencies (1: not damped).
    float groupHighCut(AudioGroup group) const;

    // A snapshot sets some parameters; false if one of them is unknown.
    bool defineSnapshot(std::string name, std::map<std::string, float, std::less<>> values);
    bool hasSnapshot(std::string_view name) const;
    // Starts moving to a snapshot over `seconds` (0: at once). False for an unknown snapshot.
    bool transitionTo(std::string_view snapshot, double seconds);
    bool isTransitioning() const { return !transition_.empty(); }

    // Advances a running transition by unscaled seconds.
    void update(double dt);
    // Every parameter back to its default, no transition running.
    void reset();

    // Called whenever a gain may have changed (the engine applies it to the playing voices).
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    struct Parameter {
        AudioGroup group;
        bool highCut;  // damps highs rather than the level
        float value;
        float defaultValue;
        float min;
        float max;
    };
    struct Glide {
        float from;
        float to;
    };

    Parameter* find(std::string_view name);
    const Parameter* find(std::string_view name) const;
    void changed() const;

    std::map<std::string, Parameter, std::less<>> parameters_;
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> snapshots_;
    std::map<std::string, Glide, std::less<>> transition_;
    double transitionLength_ = 0.0;
    double transitionElapsed_ = 0.0;
    std::function<void()> onChange_;
};

}  // namespace px
