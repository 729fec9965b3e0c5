#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace px {

// Euler angles in degrees, applied Z first, then X, then Y (the order scene data and the game's
// rotations are written in). The world is Y up, Z forward, X right.
glm::quat eulerToQuat(const glm::vec3& degrees);
// The inverse of eulerToQuat, each angle in [0, 360).
glm::vec3 quatToEuler(const glm::quat& q);
// An angle in degrees brought into [0, 360).
float wrapDegrees(float degrees);

}  // namespace px
