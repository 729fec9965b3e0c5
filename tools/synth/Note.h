#pragma once

namespace px::synth {

// One note of a track, in seconds from the start of the recipe.
struct Note {
    double start = 0.0;
    double gate = 0.0;       // how long the note is held before its release
    double frequency = 0.0;  // Hz; 0 leaves the voice's own frequency
    double velocity = 1.0;
};

}  // namespace px::synth
