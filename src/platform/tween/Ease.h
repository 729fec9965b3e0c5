#pragma once
#include <string>

namespace px {

// The shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InQuint,
    OutQuint,
    InOutQuint,
};

// The standard overshoot of the back eases (about 10 % past the end).
inline constexpr float kBackOvershoot = 1.70158f;

// Eased progress for t in [0, 1] (t outside is clamped). Every ease gives 0 at 0 and 1 at 1; the
// back eases pass beyond the range on the way, by an amount that grows with overshoot.
float applyEase(Ease ease, float t, float overshoot = kBackOvershoot);

// Names as scene data writes them: "linear", "inQuad", "outBack", ...; false when unknown.
bool easeFromName(const std::string& name, Ease& out);

}  // namespace px
