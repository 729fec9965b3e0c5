// Particles that collide are tested against the physics colliders: the first collider on the
// segment a particle moved along this step is its hit. The renderer and physics know nothing
// of each other; the program joins them here.
#include <glm/glm.hpp>

#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/ParticleHit.h"
#include "platform/render/ParticleHitQuery.h"

namespace px {
namespace {
bool firstColliderOnSegment(World&, const glm::vec3& from, const glm::vec3& to, int mask,
                            ParticleHit& hit) {
    glm::vec3 d = to - from;
    float length = glm::length(d);
    RaycastHit r;
    if (length <= 0 || !Physics::raycast(from, d / length, length, uint32_t(mask), r, false))
        return false;
    hit.object = r.object;
    hit.point = r.point;
    hit.normal = r.normal;
    return true;
}

[[maybe_unused]] const bool gInstalled = [] {
    ParticleHitQuery::install(&firstColliderOnSegment);
    return true;
}();
}  // namespace
}  // namespace px
