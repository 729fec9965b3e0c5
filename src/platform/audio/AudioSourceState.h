#pragma once
// Internal to the audio layer.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"

namespace px {

// What one AudioSource is doing, timed by the engine's own clock from the clip's length and
// the pitch, so that "finished" comes at the same moment with a device, with the null device
// (which may not advance at all) and with none.
struct AudioSourceState {
    static constexpr std::size_t kNoVoice = static_cast<std::size_t>(-1);

    enum class Phase { Stopped, Waiting, Playing };

    // What happened during one step, in seconds from the step's start.
    struct Step {
        std::optional<double> startedAfter;
        std::optional<double> finishedAfter;
    };

    std::uint64_t id = 0;
    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    AudioGroup group = AudioGroup::Master;

    Phase phase = Phase::Stopped;
    bool paused = false;
    double delayLeft = 0.0;  // seconds until a waiting source starts
    double position = 0.0;   // seconds into the clip
    double startedAt = 0.0;  // engine clock when it began to sound (the oldest is stolen first)
    std::size_t voice = kNoVoice;

    bool isActive() const { return phase != Phase::Stopped; }
    bool isPlaying() const { return isActive() && !paused; }
    bool hasVoice() const { return voice != kNoVoice; }

    // From the start of the clip, after `delay` seconds (at once for 0).
    void begin(double delay);
    void halt();
    Step advance(double dt);
};

}  // namespace px
