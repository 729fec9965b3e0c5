#pragma once
#include <glm/vec3.hpp>

namespace px {

// How a shake moves: written with designated initialisers, {.strength = {1, 1, 1}, .vibrato =
// 10}. The shake ends exactly where it started, whatever these say.
struct ShakeOptions {
    glm::vec3 strength{1.0f, 1.0f, 1.0f};  // the largest offset along each axis
    int vibrato = 10;                      // shakes a second
    // Degrees (0 to 180) by which each new direction may turn away from the reverse of the
    // last one: 0 shakes back and forth along one line, 180 goes any way.
    float randomness = 90.0f;
    bool snapping = false;  // offsets are whole units
    bool fadeOut = true;    // the offsets shrink to nothing; otherwise full strength to the end
};

}  // namespace px
