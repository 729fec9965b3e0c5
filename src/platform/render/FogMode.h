#pragma once

namespace px {

// How fog thickens with the distance d from the camera (the fraction of the surface colour
// that is left, f, mixes it with the fog colour).
enum class FogMode {
    Linear = 0,              // f = (end - d) / (end - start), clamped to [0, 1]
    Exponential = 1,         // f = exp(-density * d)
    ExponentialSquared = 2,  // f = exp(-(density * d)^2)
};

}  // namespace px
