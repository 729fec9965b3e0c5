/*
 * Holds the one segment query that particle systems use to find hits, and forwards casts to it.
 * Installing replaces the previous query.
 */
#include "platform/render/ParticleHitQuery.h"

namespace px {
namespace {
ParticleHitQuery::Query& installedQuery() {
    static ParticleHitQuery::Query query;
    return query;
}
}  // namespace

void ParticleHitQuery::install(Query query) {
    installedQuery() = std::move(query);
}

bool ParticleHitQuery::installed() {
    return bool(installedQuery());
}

bool ParticleHitQuery::cast(World& world, const glm::vec3& from, const glm::vec3& to, int layerMask,
                            ParticleHit& hit) {
    const Query& query = installedQuery();
    // The order matters: calling an empty std::function would throw. A hit without an object
    // counts as a miss, so callers may use hit.object after true.
    return query && query(world, from, to, layerMask, hit) && hit.object;
}

}  // namespace px
