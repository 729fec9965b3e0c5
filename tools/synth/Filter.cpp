/*
 * Filters a signal one sample at a time. Setting the cutoff computes the coefficients for the
 * chosen type, and each processed sample then updates the running state. That state survives a
 * cutoff change, so the cutoff can glide during a note. Use one filter per channel, as it
 * remembers a single signal.
 */
#include "synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace px::synth {

// The floor on q keeps the division in the biquad formulas away from zero.
Filter::Filter(FilterType type, double q, double sampleRate)
    : type_(type), q_(std::max(q, 0.1)), sampleRate_(sampleRate) {}

void Filter::setCutoff(double hz) {
    // Stays below half the sample rate, where the formulas stop being meaningful.
    const double cutoff = std::clamp(hz, 10.0, sampleRate_ * 0.45);
    switch (type_) {
        case FilterType::None:
            return;
        case FilterType::Lowpass:
        case FilterType::Highpass:
            // For 1000 Hz at 44100 Hz this is about 0.133, the part of the remaining distance
            // covered per sample.
            onePoleCoefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate_);
            return;
        case FilterType::Bandpass:
        case FilterType::ResonantLowpass:
            setBiquad(cutoff);
            return;
    }
}

// Coefficients from the well-known "audio EQ cookbook" formulas.
void Filter::setBiquad(double hz) {
    const double w0 = 2.0 * std::numbers::pi * hz / sampleRate_;
    const double alpha = std::sin(w0) / (2.0 * q_);
    const double cosW0 = std::cos(w0);
    const double a0 = 1.0 + alpha;
    if (type_ == FilterType::Bandpass) {
        b0_ = alpha / a0;
        b1_ = 0.0;
        b2_ = -alpha / a0;
    } else {
        b0_ = (1.0 - cosW0) / 2.0 / a0;
        b1_ = (1.0 - cosW0) / a0;
        b2_ = b0_;
    }
    a1_ = -2.0 * cosW0 / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Filter::process(float x) {
    switch (type_) {
        case FilterType::None:
            return x;
        case FilterType::Lowpass:
            onePoleState_ += onePoleCoefficient_ * (x - onePoleState_);
            return static_cast<float>(onePoleState_);
        case FilterType::Highpass:
            onePoleState_ += onePoleCoefficient_ * (x - onePoleState_);
            // The high pass is what the low pass leaves over.
            return static_cast<float>(x - onePoleState_);
        case FilterType::Bandpass:
        case FilterType::ResonantLowpass: {
            const double y = b0_ * x + z1_;
            // Must run before the next line, because it needs the previous sample's z2_.
            z1_ = b1_ * x - a1_ * y + z2_;
            z2_ = b2_ * x - a2_ * y;
            return static_cast<float>(y);
        }
    }
    return x;
}

}  // namespace px::synth
