#pragma once
#include "platform/scene/Reflection.h"

// Two floats, min then max: a window below and above the camera, or any pair of bounds.
struct Limits {
    PX_STRUCT(Limits)
    float min = 0.0f;
    float max = 0.0f;

    Limits() = default;
    Limits(float minValue, float maxValue) : min(minValue), max(maxValue) {}
    bool operator==(const Limits&) const = default;
};
