#pragma once

namespace px {

// Axes of a rigid body that the simulation does not move (world axes). In scene data the field
// "constraints" is the sum of the flags: 56 freezes every rotation, 57 also the position on X.
enum class Freeze : int {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze(int(a) | int(b));
}
constexpr Freeze operator&(Freeze a, Freeze b) {
    return Freeze(int(a) & int(b));
}
constexpr Freeze operator~(Freeze a) {
    return Freeze(~int(a) & int(Freeze::All));
}
constexpr Freeze& operator|=(Freeze& a, Freeze b) {
    return a = a | b;
}
constexpr bool has(Freeze set, Freeze flag) {
    return (int(set) & int(flag)) == int(flag);
}

}  // namespace px
