#pragma once
#include <cstdint>

namespace px::synth {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// A band-limited oscillator (PolyBLEP edges on square and saw, so high notes do not alias into
// a harsh whine) or a noise source. Noise holds each random value for one period of the
// frequency, which gives the pitched crunch of old sound chips; at 0 Hz it is white noise.
class Oscillator {
public:
    Oscillator(Waveform wave, double duty, std::uint32_t seed);

    // The next sample (-1..1) at the given frequency.
    float next(double frequency, double sampleRate);

private:
    float nextNoiseValue();

    Waveform wave_;
    double duty_;
    double phase_ = 0.0;
    std::uint32_t noiseState_;
    float heldNoise_ = 0.0f;
};

}  // namespace px::synth
