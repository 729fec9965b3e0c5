#pragma once

namespace px::synth {

enum class FilterType { None, Lowpass, Highpass, Bandpass, ResonantLowpass };

// What a voice's filter does: the type, a cutoff that may glide to cutoffEnd over the note, and
// the resonance of the two-pole types.
struct FilterSettings {
    FilterType type = FilterType::None;
    double cutoff = 1000.0;
    double cutoffEnd = 0.0;  // 0: the cutoff stays put
    double q = 0.707;
};

// One-pole low and high pass (gentle, for taming and thinning), a constant-peak band pass and a
// resonant low pass (two-pole biquads, for whistles, wah and squelch).
class Filter {
public:
    Filter(FilterType type, double q, double sampleRate);

    void setCutoff(double hz);
    float process(float x);

private:
    void setBiquad(double hz);

    FilterType type_;
    double q_;
    double sampleRate_;
    // One-pole state.
    double onePoleCoefficient_ = 1.0;
    double onePoleState_ = 0.0;
    // Biquad coefficients (normalised by a0) and its two states (transposed direct form II).
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace px::synth
