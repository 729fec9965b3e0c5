#pragma once
#include "synth/AudioBuffer.h"
#include "synth/Note.h"
#include "synth/VoiceSpec.h"

namespace px::synth {

// Plays notes of one VoiceSpec: oscillator, pitch sweep and vibrato, filter, drive, envelope
// and tremolo, added into a buffer at the note's start.
class Voice {
public:
    explicit Voice(const VoiceSpec& spec);

    void render(const Note& note, AudioBuffer& into) const;
    // Seconds a note sounds past its gate.
    double tail() const { return spec_.envelope.tail(); }

private:
    double frequencyAt(double baseFrequency, double t, double gate) const;
    double cutoffAt(double t, double gate) const;
    double tremoloAt(double t) const;

    VoiceSpec spec_;
};

}  // namespace px::synth
