#pragma once
#include <glm/vec3.hpp>

namespace px {

class Object;

// What a particle's path ran into: the object hit, the point and the surface normal there.
struct ParticleHit {
    Object* object = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

}  // namespace px
