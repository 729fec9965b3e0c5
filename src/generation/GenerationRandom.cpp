/*
 * Routes tower draws through one replaceable source shared by the whole program; an installed
 * source stays in use until another install call.
 */
#include "generation/GenerationRandom.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Random.h"

namespace {
// The game's source: the generation stream of the engine.
class GenerationStream : public GenerationRandom {
public:
    int range(int a, int b) override { return px::Random::generation().range(a, b); }
};

GenerationStream gStream;
GenerationRandom* gInstalled = nullptr;
}  // namespace

GenerationRandom& GenerationRandom::current() {
    return gInstalled ? *gInstalled : gStream;
}

void GenerationRandom::install(GenerationRandom* source) {
    gInstalled = source;
}

int GenerationRandom::drawWhole(glm::vec2 range) {
    // Bounds 2.5 and 4.5 round to 2 and 4, so the draw gives 2 or 3.
    return current().range(roundWhole(range.x), roundWhole(range.y));
}

int GenerationRandom::roundWhole(float value) {
    // Tested first because clamp would let such a value through.
    if (std::isnan(value))
        return 0;
    const float limit = float(kLargestWhole);
    return px::roundHalfEven(std::clamp(value, -limit, limit));
}
