#pragma once
// Internal to the physics module: Bullet result callbacks of the ray and sphere casts.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/RaycastHit.h"

namespace px {

struct ColliderRecord;

// Bullet's GJK ray cast finds the surface of small shapes more exactly than its default.
constexpr unsigned int kGjkRays = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

// Which colliders a query may hit: those on the layers of the mask, triggers only when asked,
// and never a collider whose behaviour is already destroyed.
struct QueryFilter {
    uint32_t layerMask = ~0u;
    bool hitTriggers = true;

    bool mayHit(const btBroadphaseProxy* proxy) const;
    // The collider hit, or null when it is filtered out.
    ColliderRecord* colliderHit(const btCollisionObject* object,
                                const btCollisionWorld::LocalShapeInfo* part) const;
    static RaycastHit hitOf(const ColliderRecord& collider, const glm::vec3& point,
                            const glm::vec3& normal, float distance);
};

class ClosestRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestRayResultCallback(from, to), filter_(filter) {
        m_flags |= kGjkRays;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.mayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override;

    ColliderRecord* record = nullptr;

private:
    QueryFilter filter_;
};

class AllRays : public btCollisionWorld::AllHitsRayResultCallback {
public:
    AllRays(const btVector3& from, const btVector3& to, QueryFilter filter)
        : AllHitsRayResultCallback(from, to), filter_(filter) {
        m_flags |= kGjkRays;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.mayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override;

    std::vector<ColliderRecord*> records;  // one per hit, in the order of Bullet's lists

private:
    QueryFilter filter_;
};

class ClosestSweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    ClosestSweep(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestConvexResultCallback(from, to), filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.mayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override;

    ColliderRecord* record = nullptr;

private:
    QueryFilter filter_;
};

}  // namespace px
