#pragma once

namespace px {

// How a force or torque given to a rigid body is applied.
enum class ForceMode : int {
    Force = 0,           // a continuous force over the next step: the speed gained is F·dt/m
    Acceleration = 1,    // the same, regardless of mass: the speed gained is a·dt
    Impulse = 2,         // a kick applied at once: the speed gained is J/m
    VelocityChange = 3,  // a kick applied at once, regardless of mass: the speed gained is Δv
};

}  // namespace px
