#pragma once
#include <cstddef>
#include <vector>

namespace px::synth {

// Interleaved float samples (-1..1 nominal) with their rate and channel count.
class AudioBuffer {
public:
    AudioBuffer(int sampleRate, int channels, std::size_t frames);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }
    float& at(std::size_t frame, int channel) {
        return samples_[frame * static_cast<std::size_t>(channels_) +
                        static_cast<std::size_t>(channel)];
    }
    float at(std::size_t frame, int channel) const {
        return samples_[frame * static_cast<std::size_t>(channels_) +
                        static_cast<std::size_t>(channel)];
    }

    // Adds a mono sample at a frame, spread over the channels by an equal-power pan (-1..1).
    void addPanned(std::size_t frame, float value, double pan);
    // Adds another buffer of the same layout, frame for frame from the start.
    void mix(const AudioBuffer& other);

private:
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace px::synth
