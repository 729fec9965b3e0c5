#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "platform/render/ParticleHit.h"

namespace px {

class World;

// How particles find the colliders they hit. The renderer knows no physics: the physics module
// installs a segment query when it starts (the first hit of the segment from `from` to `to`
// against colliders on the layers of layerMask, triggers excluded). Without one, particles
// that are asked to collide fly through everything.
class ParticleHitQuery {
public:
    using Query = std::function<bool(World& world, const glm::vec3& from, const glm::vec3& to,
                                     int layerMask, ParticleHit& hit)>;

    static void install(Query query);
    static bool installed();
    // False when nothing was hit (or no query is installed).
    static bool cast(World& world, const glm::vec3& from, const glm::vec3& to, int layerMask,
                     ParticleHit& hit);
};

}  // namespace px
