#pragma once

namespace px {

// How a surface mixes with what is behind it. Scene data writes the number.
enum class BlendMode {
    Opaque = 0,    // writes depth, hides what is behind
    Alpha = 1,     // mixed by its alpha, drawn after the opaque ones, far to near
    Additive = 2,  // adds its light (glows, sparks), never darkens
};

}  // namespace px
