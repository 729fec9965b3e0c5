#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "synth/AudioBuffer.h"

namespace px::synth {

// Numbers that tell whether a rendered clip is healthy without listening to it.
struct ClipReport {
    // Upper edges (Hz) of the spectrum bands; the last band reaches to half the sample rate.
    static constexpr std::array<double, 7> kBandEdges = {125, 250, 500, 1000, 2000, 4000, 8000};

    double seconds = 0.0;
    int sampleRate = 0;
    int channels = 0;
    double peak = 0.0;  // loudest sample, 0..1
    double rms = 0.0;
    double dc = 0.0;          // mean of the largest-magnitude channel
    std::size_t clipped = 0;  // samples at full scale
    double firstSample = 0.0;
    double lastSample = 0.0;
    // The jump from the last sample back to the first, against the clip's own sharpest edges
    // (the 99.9th percentile of the steps between neighbouring samples): up to about 1 the
    // seam is no harsher than the sound itself, far above it clicks.
    double seamJump = 0.0;
    std::array<double, kBandEdges.size() + 1> bands{};  // share of the energy, sums to 1

    static ClipReport of(const AudioBuffer& buffer);
    std::string describe() const;
};

}  // namespace px::synth
