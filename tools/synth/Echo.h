#pragma once
#include "synth/AudioBuffer.h"

namespace px::synth {

// A feedback delay: each repeat comes `time` seconds after the last, `feedback` times as loud;
// `mix` sets how loud the first repeat is against the dry sound.
struct Echo {
    double time = 0.0;
    double feedback = 0.0;
    double mix = 0.0;

    bool active() const { return time > 0.0 && mix > 0.0; }
    // Seconds until the repeats have fallen below -60 dB.
    double tail() const;
    // Adds the repeats in place; the buffer should already hold room for tail().
    void apply(AudioBuffer& buffer) const;
};

}  // namespace px::synth
