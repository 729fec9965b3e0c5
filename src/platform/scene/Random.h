#pragma once
#include <cstdint>
#include <string>

namespace px {

// The game's random numbers: PCG32 (O'Neill's permuted congruential generator, 64-bit state,
// 32-bit output) with our own mappings, so a seed gives the same numbers on every machine.
// Every call uses up exactly one draw.
class Random {
public:
    explicit Random(uint64_t seed = 1, uint64_t stream = 1) { reseed(seed, stream); }
    void reseed(uint64_t seed, uint64_t stream = 1);
    uint32_t next();

    // A whole number from a inclusive to b exclusive; equal bounds give a. With a > b the
    // range runs the other way: from b exclusive up to a inclusive.
    int range(int a, int b);
    // A float from a to b, both inclusive.
    float range(float a, float b);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    // The two streams of the game: the generation stream is reseeded for every tower build
    // (from the run's seed, the level and the template), the gameplay stream once per run.
    static Random& generation();
    static Random& gameplay();
    static void reseedGameplay(uint64_t seed);
    static void reseedGeneration(uint64_t runSeed, int level, const std::string& templateName);

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

// Rounds to the nearest whole number, an exact half to the even neighbour (2.5 to 2, 3.5 to 4).
int roundHalfEven(float value);

}  // namespace px
