#pragma once
#include <cstdint>

#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"

namespace px::synth {

// How one instrument or effect layer sounds, whatever note it plays.
struct VoiceSpec {
    Waveform wave = Waveform::Sine;
    double duty = 0.5;       // square waves: fraction of the period spent high
    double frequency = 0.0;  // Hz for layers and drum hits; notes bring their own
    Envelope envelope;
    FilterSettings filter;
    double sweep = 1.0;  // frequency ratio reached at the end of the sweep (0.5: an octave down)
    double sweepTime = 0.0;     // seconds; 0: the whole gate
    bool linearSweep = false;   // glide in Hz rather than in pitch
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones
    double tremoloRate = 0.0;   // Hz
    double tremoloDepth = 0.0;  // 0..1 of the amplitude
    double drive = 0.0;         // tanh saturation; 0 is clean
    double gain = 1.0;
    double pan = 0.0;        // -1 left .. +1 right (stereo recipes)
    std::uint32_t seed = 1;  // noise sequence
};

}  // namespace px::synth
