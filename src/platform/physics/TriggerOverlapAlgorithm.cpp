/*
 * Decides for each broadphase pair which algorithm handles it, and reports whether a trigger
 * touches a convex shape. nearCallback creates the algorithm when a pair has none, keeps it in the
 * pair and runs it on each discrete pass. processCollision then rebuilds the pair's manifold from
 * nothing, so an empty manifold means the two are apart.
 */
#include "platform/physics/TriggerOverlapAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

namespace px {
namespace {
bool isTrigger(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}
}  // namespace

TriggerOverlapAlgorithm::TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(info, body0, body1) {
    // The algorithm holds this manifold for its whole life and hands it back to the dispatcher in
    // the destructor.
    manifold_ =
        m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
}

TriggerOverlapAlgorithm::~TriggerOverlapAlgorithm() {
    if (manifold_)
        m_dispatcher->releaseManifold(manifold_);
}

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                               const btCollisionObjectWrapper* body1,
                                               const btDispatcherInfo&, btManifoldResult* result) {
    // The result adds points to the manifold set here, so this must come before addContactPoint.
    result->setPersistentManifold(manifold_);
    // Last pass's point has to go first: the early return below would otherwise leave it in place
    // and the pair would still look touching.
    manifold_->clearManifold();
    // The casts rely on nearCallback, which gives this algorithm only to pairs whose shapes are
    // both convex.
    auto* a = static_cast<const btConvexShape*>(body0->getCollisionShape());
    auto* b = static_cast<const btConvexShape*>(body1->getCollisionShape());
    const btTransform& ta = body0->getWorldTransform();
    const btTransform& tb = body1->getWorldTransform();
    btGjkEpaSolver2::sResults gjk;
    // The distance between the shapes' cores; their margins are the rest of their surfaces.
    bool apart = btGjkEpaSolver2::Distance(a, ta, b, tb, tb.getOrigin() - ta.getOrigin(), gjk);
    // With margins of 0.04 each, cores 0.085 apart leave a gap of 0.005, which counts as touching;
    // cores 0.1 apart leave 0.02, which does not. When Distance finds no separation, its distance
    // is not used and the gap is 0.
    btScalar gap = apart ? gjk.distance - a->getMargin() - b->getMargin() : btScalar(0);
    if (gap > kTouchGap)
        return;
    // The cores can be apart while the margins overlap: 0.05 - 0.08 gives -0.03, reported as 0.
    if (gap < 0)
        gap = 0;
    // Where the point lies means nothing to a trigger: the cores' nearest points, or the midway
    // of the two centres when they overlap.
    btVector3 onB = apart ? gjk.witnesses[1] : (ta.getOrigin() + tb.getOrigin()) * btScalar(0.5);
    // Overlapping or nearly touching cores give no usable direction, so a fixed one is used.
    btVector3 normal = apart && gjk.distance > SIMD_EPSILON ? -gjk.normal : btVector3(0, 1, 0);
    result->addContactPoint(normal, onB, gap);
}

void TriggerOverlapAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_)
        manifolds.push_back(manifold_);
}

void TriggerOverlapAlgorithm::nearCallback(btBroadphasePair& pair,
                                           btCollisionDispatcher& dispatcher,
                                           const btDispatcherInfo& dispatchInfo) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!dispatcher.needsCollision(a, b))
        return;
    // The -1 values mark the shape as the whole object, not a part or child of another shape.
    btCollisionObjectWrapper wrap0(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1,
                                   -1);
    btCollisionObjectWrapper wrap1(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1,
                                   -1);
    // The choice is made once and stays with the pair as long as it holds an algorithm.
    if (!pair.m_algorithm) {
        if ((isTrigger(a) || isTrigger(b)) && a->getCollisionShape()->isConvex() &&
            b->getCollisionShape()->isConvex()) {
            btCollisionAlgorithmConstructionInfo info(&dispatcher, 0);
            // The memory comes from the dispatcher because Bullet destroys a pair's algorithm by
            // calling its destructor and giving the memory back to the dispatcher; a plain new
            // would not match that.
            void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
            pair.m_algorithm = new (memory) TriggerOverlapAlgorithm(info, &wrap0, &wrap1);
        } else {
            // Pairs without a trigger, or with a shape that is not convex, such as a compound or a
            // triangle mesh, get Bullet's usual algorithm.
            pair.m_algorithm =
                dispatcher.findAlgorithm(&wrap0, &wrap1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        }
    }
    if (!pair.m_algorithm)
        return;
    btManifoldResult result(&wrap0, &wrap1);
    if (dispatchInfo.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE)
        pair.m_algorithm->processCollision(&wrap0, &wrap1, dispatchInfo, &result);
}

}  // namespace px
