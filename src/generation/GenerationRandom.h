#pragma once
#include <glm/vec2.hpp>

// Where the draws of a tower build come from. The game draws from the generation stream
// (px::Random::generation(), reseeded for every build); tests install a scripted source to fix
// the exact sequence of kinds and heights.
class GenerationRandom {
public:
    virtual ~GenerationRandom() = default;
    // A whole number from a inclusive to b exclusive; equal bounds give a. Uses one draw.
    virtual int range(int a, int b) = 0;

    // The source in use: the installed one, else the generation stream.
    static GenerationRandom& current();
    // Installs a source (nullptr goes back to the generation stream). The caller keeps it alive.
    static void install(GenerationRandom* source);

    // A whole number drawn from a range of two floats: both bounds rounded (half to even), then
    // from the lower bound inclusive to the upper exclusive; equal bounds give that bound.
    static int drawWhole(glm::vec2 range);
    // Rounds half to even, held within +-kLargestWhole (a value that is not a number gives 0), so
    // no setting can overflow the conversion to int.
    static int roundWhole(float value);
    static constexpr int kLargestWhole = 1000000;
};
