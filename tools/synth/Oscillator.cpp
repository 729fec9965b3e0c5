#include "synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace px::synth {

namespace {

// PolyBLEP correction for a unit step at phase 0, for a phase increment of dt.
double polyBlep(double phase, double dt) {
    if (phase < dt) {
        const double x = phase / dt;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double wrapPhase(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

Oscillator::Oscillator(Waveform wave, double duty, std::uint32_t seed)
    : wave_(wave), duty_(duty), noiseState_(seed == 0 ? 0x9E3779B9u : seed) {
    heldNoise_ = nextNoiseValue();
}

float Oscillator::nextNoiseValue() {
    // xorshift32: cheap, and the same seed gives the same noise on every build.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_ / 2147483647.5 - 1.0);
}

float Oscillator::next(double frequency, double sampleRate) {
    const double dt = std::min(std::abs(frequency) / sampleRate, 0.5);
    const double phase = phase_;
    phase_ = wrapPhase(phase_ + dt);
    switch (wave_) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, dt));
        case Waveform::Square: {
            // A pulse that is not half high carries a DC offset of 2 * duty - 1; take it out
            // here, so narrow pulses do not push the whole mix off centre.
            const double raw = phase < duty_ ? 1.0 : -1.0;
            return static_cast<float>(raw - (2.0 * duty_ - 1.0) + polyBlep(phase, dt) -
                                      polyBlep(wrapPhase(phase + 1.0 - duty_), dt));
        }
        case Waveform::Triangle:
            // Shifted a quarter period so that it starts at 0 and rises, like the sine.
            return static_cast<float>(1.0 - 4.0 * std::abs(wrapPhase(phase + 0.25) - 0.5));
        case Waveform::Noise:
            if (dt <= 0.0 || dt >= 0.5 || phase_ < phase)
                heldNoise_ = nextNoiseValue();
            return heldNoise_;
    }
    return 0.0f;
}

}  // namespace px::synth
