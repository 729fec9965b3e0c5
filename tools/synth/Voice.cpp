/*
 * Adds one note's samples into a buffer, computing each frame from its time since the note began.
 * The render loop asks for the pitch at that moment, passes the oscillator's output through the
 * filter and optional drive, then scales it by envelope and tremolo. Oscillator and filter are
 * built anew for each note, so neither carries state from one call to the next.
 */
#include "synth/Voice.h"

#include <cmath>
#include <numbers>

namespace px::synth {

namespace {

// Filter coefficients are refreshed this often while the cutoff glides: cheap and smooth enough.
constexpr std::size_t kCutoffRefreshFrames = 16;

// A value that moves from `from` to `to` along a pitch-like (exponential) path as progress goes
// 0..1.
double glide(double from, double to, double progress, bool linear) {
    // The ratio form needs both ends above zero, so other values fall back to a straight line.
    // Halfway from 400 to 100 is 200 by ratio and 250 by line.
    if (linear || from <= 0.0 || to <= 0.0)
        return from + (to - from) * progress;
    return from * std::pow(to / from, progress);
}

}  // namespace

Voice::Voice(const VoiceSpec& spec) : spec_(spec) {}

double Voice::frequencyAt(double baseFrequency, double t, double gate) const {
    double frequency = baseFrequency;
    if (spec_.sweep != 1.0) {
        // With neither a sweep time nor a gate, progress is 1 at once, which avoids a division by
        // zero. Past the sweep's end the pitch holds.
        const double sweepTime = spec_.sweepTime > 0.0 ? spec_.sweepTime : gate;
        const double progress = sweepTime > 0.0 ? std::min(t / sweepTime, 1.0) : 1.0;
        frequency = glide(baseFrequency, baseFrequency * spec_.sweep, progress, spec_.linearSweep);
    }
    if (spec_.vibratoDepth > 0.0) {
        const double wobble = std::sin(2.0 * std::numbers::pi * spec_.vibratoRate * t);
        frequency *= std::pow(2.0, spec_.vibratoDepth * wobble / 12.0);
    }
    return frequency;
}

double Voice::cutoffAt(double t, double gate) const {
    const FilterSettings& filter = spec_.filter;
    if (filter.cutoffEnd <= 0.0 || gate <= 0.0)
        return filter.cutoff;
    return glide(filter.cutoff, filter.cutoffEnd, std::min(t / gate, 1.0), false);
}

double Voice::tremoloAt(double t) const {
    if (spec_.tremoloDepth <= 0.0)
        return 1.0;
    const double wave = 0.5 + 0.5 * std::cos(2.0 * std::numbers::pi * spec_.tremoloRate * t);
    return 1.0 - spec_.tremoloDepth * (1.0 - wave);
}

void Voice::render(const Note& note, AudioBuffer& into) const {
    const double rate = into.sampleRate();
    const double base = note.frequency > 0.0 ? note.frequency : spec_.frequency;
    const auto first = static_cast<std::size_t>(std::llround(note.start * rate));
    const auto count = static_cast<std::size_t>(std::ceil((note.gate + tail()) * rate));
    Oscillator oscillator(spec_.wave, spec_.duty, spec_.seed);
    Filter filter(spec_.filter.type, spec_.filter.q, rate);
    // Dividing by tanh(drive) keeps an input of 1.0 at 1.0 while lifting quieter ones: with drive
    // 2, 0.5 becomes about 0.79.
    const double driveNorm = spec_.drive > 0.0 ? std::tanh(spec_.drive) : 1.0;
    // The second test cuts off a note that runs past the buffer's end.
    for (std::size_t i = 0; i < count && first + i < into.frames(); ++i) {
        const double t = static_cast<double>(i) / rate;
        if (i % kCutoffRefreshFrames == 0)
            filter.setCutoff(cutoffAt(t, note.gate));
        double sample = filter.process(oscillator.next(frequencyAt(base, t, note.gate), rate));
        if (spec_.drive > 0.0)
            sample = std::tanh(spec_.drive * sample) / driveNorm;
        // Applied after the drive, so a fading note is saturated as hard as a loud one.
        const double amplitude =
            spec_.envelope.level(t, note.gate) * spec_.gain * note.velocity * tremoloAt(t);
        into.addPanned(first + i, static_cast<float>(sample * amplitude), spec_.pan);
    }
}

}  // namespace px::synth
