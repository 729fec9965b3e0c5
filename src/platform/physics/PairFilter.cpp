/*
 * Applies the collision rules at two levels. needBroadphaseCollision judges whole collision
 * objects through their ProxyInfo, and the callback set by installChildShapeFilter judges the
 * child shapes of compounds by layer. accepts is static and takes its matrix as an argument, so
 * ContactTracker can apply the same rules to single colliders.
 */
#include "platform/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"

namespace px {
namespace {

const ProxyInfo* infoOf(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<const ProxyInfo*>(object->getUserPointer()) : nullptr;
}

bool childShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    return PairFilter::acceptsShapes(a, b);
}

}  // namespace

bool PairFilter::accepts(const ProxyInfo& a, const ProxyInfo& b, const LayerMatrix& layers) {
    if (!a.body && !b.body)
        return false;
    // Two null bodies were turned away above, so equality here means one real body whose parts
    // must not meet each other.
    if (a.body == b.body)
        return false;
    if (!layers.anyCollide(a.layerBits, b.layerBits))
        return false;
    // Has to come before the dynamic test, or a trigger would miss kinematic bodies.
    if (a.trigger || b.trigger)
        return true;
    return (a.body && a.body->dynamic()) || (b.body && b.body->dynamic());
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const ProxyInfo* infoA = infoOf(a);
    const ProxyInfo* infoB = infoOf(b);
    if (!infoA || !infoB)
        return false;
    return accepts(*infoA, *infoB, layers_);
}

// Compares layers only; the body and trigger rules are not repeated for children. Bullet calls
// this through a plain function pointer with no filter object, so the matrix comes from the first
// shape's record.
bool PairFilter::acceptsShapes(const btCollisionShape* a, const btCollisionShape* b) {
    auto* recordA = static_cast<const ColliderRecord*>(a->getUserPointer());
    auto* recordB = static_cast<const ColliderRecord*>(b->getUserPointer());
    // Shapes the module did not make (compound shapes themselves) are never filtered here.
    if (!recordA || !recordB || !recordA->layers)
        return true;
    return recordA->layers->collides(recordA->layer, recordB->layer);
}

void PairFilter::installChildShapeFilter() {
    gCompoundChildShapePairCallback = &childShapesMeet;
    gCompoundCompoundChildShapePairCallback = &childShapesMeet;
}

}  // namespace px
