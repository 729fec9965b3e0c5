#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Handle.h"

namespace px {

class Object;

// One particle hit of the last simulation step, in world space.
struct ParticleCollision {
    Handle<Object> other;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 velocity{0.0f};  // the particle's velocity when it hit
};

}  // namespace px
