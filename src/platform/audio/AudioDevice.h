#pragma once
// Internal to the audio layer: the only header that pulls in OpenAL, included by .cpp files only.
#include <AL/al.h>
#include <AL/alc.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace px {

// The OpenAL device and its context. When no device can be opened the audio layer runs on
// without one; this class then reports closed and every call on it does nothing.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Closes any open device, then opens the chosen output. False: none opened (logged once).
    bool open(AudioOutput output);
    void close();
    bool isOpen() const { return context_ != nullptr; }
    AudioOutput output() const { return isOpen() ? output_ : AudioOutput::None; }
    const std::string& name() const { return name_; }

    // 16-bit interleaved samples, mono or stereo. 0 if there is no device or it refused.
    ALuint createBuffer(const std::vector<std::int16_t>& samples, int channels, int sampleRate);
    void deleteBuffer(ALuint buffer);

    // Low-pass filters for damping highs; 0 when the device has no filter support.
    ALuint createLowpassFilter();
    void setLowpassHighGain(ALuint filter, float highGain);
    void deleteFilter(ALuint filter);

    // Loopback only: the next frames of the mix, stereo interleaved floats; empty otherwise.
    std::vector<float> renderLoopback(std::size_t frames);

private:
    ALCdevice* openLoopback();
    bool createContext();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    AudioOutput output_ = AudioOutput::None;
    bool hasFilters_ = false;
    std::string name_;
};

}  // namespace px
