#include "platform/scene/Random.h"

#include <cmath>

namespace px {

void Random::reseed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    increment_ = (stream << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

uint32_t Random::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int Random::range(int a, int b) {
    uint32_t draw = next();
    if (a == b)
        return a;
    // Multiply and shift: one draw maps onto the span without a division.
    if (a < b) {
        auto span = uint64_t(int64_t(b) - int64_t(a));
        return int(int64_t(a) + int64_t((uint64_t(draw) * span) >> 32));
    }
    auto span = uint64_t(int64_t(a) - int64_t(b));
    return int(int64_t(a) - int64_t((uint64_t(draw) * span) >> 32));
}

float Random::range(float a, float b) {
    double u = double(next()) / 4294967295.0;  // 0 and 1 both reachable
    return float(double(a) + (double(b) - double(a)) * u);
}

Random& Random::generation() {
    static Random r(1, 7);
    return r;
}

Random& Random::gameplay() {
    static Random r(1, 11);
    return r;
}

void Random::reseedGameplay(uint64_t seed) {
    gameplay().reseed(seed, 11);
}

void Random::reseedGeneration(uint64_t runSeed, int level, const std::string& templateName) {
    // FNV-1a over the template name: stable across runs and machines.
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : templateName) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    uint64_t seed = runSeed * 0x9E3779B97F4A7C15ULL ^ (uint64_t(uint32_t(level)) << 32) ^ h;
    generation().reseed(seed, 7);
}

int roundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which the game never changes from
    // round-to-nearest-even.
    return int(std::nearbyint(value));
}

}  // namespace px
