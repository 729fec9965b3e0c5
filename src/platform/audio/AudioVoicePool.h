#pragma once
// Internal to the audio layer.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace px {

struct AudioSourceState;

// What a voice applies to its OpenAL source.
struct VoiceSettings {
    float gain = 1.0f;  // volume x group gain
    float pitch = 1.0f;
    bool loop = false;
    float highCut = 1.0f;  // gain of the high frequencies, 1 for none
};

// A fixed number of voices, each held by at most one source while it sounds. With a device each
// voice has an OpenAL source; without one the voices still exist, so the voice limit (and who
// gets cut off) is the same either way.
class AudioVoicePool {
public:
    // Louder than unity is allowed (a volume above 1 or a positive dB), up to this.
    static constexpr float kMaxGain = 4.0f;

    AudioVoicePool() = default;
    ~AudioVoicePool();
    AudioVoicePool(const AudioVoicePool&) = delete;
    AudioVoicePool& operator=(const AudioVoicePool&) = delete;

    void attach(AudioDevice& device, std::size_t count);
    // Frees every voice and its OpenAL source (before the device closes).
    void detach();

    std::size_t size() const { return voices_.size(); }
    std::size_t inUse() const;
    std::optional<std::size_t> freeVoice() const;
    AudioSourceState* owner(std::size_t voice) const { return voices_[voice].owner; }

    void assign(std::size_t voice, AudioSourceState* owner) { voices_[voice].owner = owner; }
    // Silences the voice and makes it free.
    void release(std::size_t voice);

    void start(std::size_t voice, ALuint buffer, const VoiceSettings& settings, double offset,
               bool paused);
    void apply(std::size_t voice, const VoiceSettings& settings);
    void pause(std::size_t voice);
    void resume(std::size_t voice);

private:
    struct Voice {
        ALuint source = 0;
        ALuint filter = 0;
        AudioSourceState* owner = nullptr;
    };

    AudioDevice* device_ = nullptr;
    std::vector<Voice> voices_;
};

}  // namespace px
