/*
 * Computes a note's loudness at any moment directly from the time and the gate length, keeping no
 * state between calls.
 */
#include "synth/Envelope.h"

#include <algorithm>

namespace px::synth {

namespace {

// Level while the note is held: attack ramp, decay to the sustain level, then sustain.
double heldLevel(const Envelope& env, double t) {
    const double attack = std::max(env.attack, Envelope::kMinAttack);
    if (t < attack)
        return t / attack;
    const double sinceDecay = t - attack;
    // With no decay this test fails, so the division never sees zero. Halfway down to a sustain of
    // 0.2 the level is 0.2 + 0.8 * 0.25 = 0.4.
    if (sinceDecay < env.decay) {
        const double left = 1.0 - sinceDecay / env.decay;
        return env.sustain + (1.0 - env.sustain) * left * left;
    }
    return env.sustain;
}

}  // namespace

double Envelope::level(double t, double gate) const {
    if (t < 0.0)
        return 0.0;
    if (t < gate)
        return heldLevel(*this, t);
    const double sinceRelease = t - gate;
    const double releaseTime = tail();
    if (sinceRelease >= releaseTime)
        return 0.0;
    const double left = 1.0 - sinceRelease / releaseTime;
    // Fades from the level reached when the gate closed, so a note released mid-attack does not
    // jump.
    return heldLevel(*this, gate) * left * left;
}

double Envelope::tail() const {
    return std::max(release, kMinRelease);
}

}  // namespace px::synth
