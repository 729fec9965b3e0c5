#pragma once

namespace px::synth {

// Attack-decay-sustain-release amplitude envelope. Decay and release fall along a squared curve,
// close to the exponential fade of a struck or plucked sound and without its endless tail.
struct Envelope {
    // Shorter attacks and releases would start or end a note with a click, so they are raised.
    static constexpr double kMinAttack = 0.0005;
    static constexpr double kMinRelease = 0.002;

    double attack = 0.002;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.02;

    // Amplitude (0..1) t seconds after note-on, for a note held down for `gate` seconds.
    double level(double t, double gate) const;
    // Seconds the note keeps sounding after its gate closes.
    double tail() const;
};

}  // namespace px::synth
