/*
 * Sums sound into one interleaved block of floats that starts silent, either one panned sample or
 * one whole buffer at a time.
 */
#include "synth/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace px::synth {

AudioBuffer::AudioBuffer(int sampleRate, int channels, std::size_t frames)
    : sampleRate_(sampleRate),
      channels_(channels),
      samples_(frames * static_cast<std::size_t>(channels), 0.0f) {}

void AudioBuffer::addPanned(std::size_t frame, float value, double pan) {
    // Frames past the end are dropped, so the buffer never grows here.
    if (frame >= frames())
        return;
    if (channels_ == 1) {
        at(frame, 0) += value;
        return;
    }
    // Equal power: a centred sound is as loud as a hard-panned one. Scaled so centre is unity.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    // Pan 0 gives an angle of pi/4 and gains of 0.7071 * 1.4142 = 1; pan -1 gives 1.414 left and 0
    // right.
    at(frame, 0) += static_cast<float>(value * std::cos(angle) * std::numbers::sqrt2);
    at(frame, 1) += static_cast<float>(value * std::sin(angle) * std::numbers::sqrt2);
}

void AudioBuffer::mix(const AudioBuffer& other) {
    const std::size_t count = std::min(samples_.size(), other.samples_.size());
    for (std::size_t i = 0; i < count; ++i)
        samples_[i] += other.samples_[i];
}

}  // namespace px::synth
