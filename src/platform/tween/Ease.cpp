/*
 * Turns a tween's linear progress into eased progress and looks eases up by their scene-data
 * names. applyEase settles both ends first, so the formulas in its switch only see t strictly
 * between 0 and 1. Apart from the sine one, the in-out eases are built from their in form by a
 * shared helper.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace px {
namespace {
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// Negative while t is below s / (s + 1), about 0.63 for the standard overshoot: t = 0.5 gives
// about -0.088.
float inBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
// The mirror of inBack, 1 - inBack(1 - t, s), so it rises above 1 and settles back.
float outBack(float t, float s) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
// An in-out ease made of an in ease on the first half and its mirror on the second.
template <class In>
float inOut(float t, In in) {
    // The halves meet at 0.5 because in(1) is 1. With a quadratic in, t = 0.75 gives 1 - 0.25 / 2
    // = 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}
}  // namespace

float applyEase(Ease ease, float t, float overshoot) {
    if (!(t > 0))
        return 0;  // also catches NaN
    // Gives the last step an exact 1, free of the rounding in the formulas.
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return inOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return inOut(t, [](float x) { return x * x * x; });
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack:
            return inBack(t, overshoot);
        case Ease::OutBack:
            return outBack(t, overshoot);
        case Ease::InOutBack:
            // The usual in-out back scales the overshoot so each half overshoots as much.
            return inOut(t, [s = overshoot * 1.525f](float x) { return inBack(x, s); });
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return inOut(t, [](float x) { return std::pow(x, 5.0f); });
    }
    // Reached only by a value that is none of the enumerators.
    return t;
}

bool easeFromName(const std::string& name, Ease& out) {
    // The size must match the rows: spare entries would hold null names, which the comparison
    // below cannot take.
    static const std::array<std::pair<const char*, Ease>, 16> names = {{
        {"linear", Ease::Linear},
        {"inQuad", Ease::InQuad},
        {"outQuad", Ease::OutQuad},
        {"inOutQuad", Ease::InOutQuad},
        {"inCubic", Ease::InCubic},
        {"outCubic", Ease::OutCubic},
        {"inOutCubic", Ease::InOutCubic},
        {"inSine", Ease::InSine},
        {"outSine", Ease::OutSine},
        {"inOutSine", Ease::InOutSine},
        {"inBack", Ease::InBack},
        {"outBack", Ease::OutBack},
        {"inOutBack", Ease::InOutBack},
        {"inQuint", Ease::InQuint},
        {"outQuint", Ease::OutQuint},
        {"inOutQuint", Ease::InOutQuint},
    }};
    auto it = std::find_if(names.begin(), names.end(), [&](auto& p) { return name == p.first; });
    // out keeps its old value here, so a caller can preset a default.
    if (it == names.end())
        return false;
    out = it->second;
    return true;
}

}  // namespace px
