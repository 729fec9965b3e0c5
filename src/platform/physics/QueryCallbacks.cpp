/*
 * Decides which colliders a ray or sphere cast reports, in two passes. mayHit first turns away
 * whole collision objects by their ProxyInfo; a hit on one that passes reaches addSingleResult,
 * where colliderHit judges the single collider. A refused hit leaves the callback as it was, and
 * an accepted one is recorded beside the data Bullet's base class keeps.
 */
#include "platform/physics/QueryCallbacks.h"

#include "platform/physics/BodyRecord.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/ContactTracker.h"

namespace px {

// This pass is coarse, as a body's bits join the layers of all its colliders: layers 2 and 5 give
// 4 + 32 = 36. A mask of 4 lets that body through, and colliderHit later refuses a hit on the
// layer 5 part. An object without a ProxyInfo is not hit at all.
bool QueryFilter::mayHit(const btBroadphaseProxy* proxy) const {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* info = object ? static_cast<const ProxyInfo*>(object->getUserPointer()) : nullptr;
    if (!info || (info->layerBits & layerMask) == 0)
        return false;
    return hitTriggers || !info->trigger;
}

ColliderRecord* QueryFilter::colliderHit(const btCollisionObject* object,
                                         const btCollisionWorld::LocalShapeInfo* part) const {
    // A body's compound shape names the child it hit in the part's triangle index.
    ColliderRecord* c = ContactTracker::colliderOf(object, part ? part->m_triangleIndex : -1);
    if (!c || (layerMask & (1u << c->layer)) == 0 || (c->trigger && !hitTriggers))
        return nullptr;
    return c->collider->isAlive() ? c : nullptr;
}

RaycastHit QueryFilter::hitOf(const ColliderRecord& c, const glm::vec3& point,
                              const glm::vec3& normal, float distance) {
    RaycastHit hit;
    hit.collider = c.collider;
    hit.object = c.object;
    hit.rigidbody = c.body ? c.body->rigidbody : nullptr;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

btScalar ClosestRay::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) {
    ColliderRecord* c = filter_.colliderHit(result.m_collisionObject, result.m_localShapeInfo);
    if (!c)
        return m_closestHitFraction;  // passed through: the ray goes on as before
    // Each accepted hit replaces the one before, in step with the base class, so the record always
    // belongs to the hit point and normal stored there.
    record = c;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
}

btScalar AllRays::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) {
    ColliderRecord* c = filter_.colliderHit(result.m_collisionObject, result.m_localShapeInfo);
    if (!c)
        return m_closestHitFraction;
    // One record is added for each call to the base class, which adds one entry to its own lists,
    // so the same index fits both. The base class does not shorten the ray, so hits further on
    // still arrive.
    records.push_back(c);
    return AllHitsRayResultCallback::addSingleResult(result, normalInWorld);
}

btScalar ClosestSweep::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                       bool normalInWorld) {
    ColliderRecord* c = filter_.colliderHit(result.m_hitCollisionObject, result.m_localShapeInfo);
    if (!c)
        return m_closestHitFraction;
    record = c;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
}

}  // namespace px
