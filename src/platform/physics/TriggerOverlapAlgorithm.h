#pragma once
// Internal to the physics module (includes Bullet).
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace px {

// How a trigger meets a convex collider: a trigger only needs to know whether the two touch,
// so GJK's distance (or its finding that the shapes overlap) is enough; Bullet's own algorithm
// would also work out how deep they overlap (EPA), every step, for nothing. The pair's manifold
// holds one point while they touch (its distance is the gap, 0 when they overlap), so the
// contact reader sees trigger pairs as it sees any other.
class TriggerOverlapAlgorithm : public btActivatingCollisionAlgorithm {
public:
    TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                            const btCollisionObjectWrapper* body0,
                            const btCollisionObjectWrapper* body1);
    ~TriggerOverlapAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // The gap up to which the pair counts as touching (the contact reader's own offset).
    static constexpr btScalar kTouchGap = 0.01f;

    // Bullet's near callback, with trigger pairs of two convex shapes given this algorithm.
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& dispatchInfo);

private:
    btPersistentManifold* manifold_ = nullptr;
};

}  // namespace px
