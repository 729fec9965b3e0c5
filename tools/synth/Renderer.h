#pragma once
#include "synth/AudioBuffer.h"
#include "synth/Recipe.h"

namespace px::synth {

// Renders a recipe into a finished clip: the tracks mixed, DC removed, the loop seam joined or
// the ends faded, and the loudest sample scaled to the recipe's peak.
class Renderer {
public:
    // Throws std::runtime_error if the recipe renders to silence.
    static AudioBuffer render(const Recipe& recipe);
};

}  // namespace px::synth
