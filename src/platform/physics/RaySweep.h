#pragma once
// Internal to the physics module: the ray walk of the queries.
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace px {

// Walks Bullet's broadphase along a ray as btCollisionWorld::rayTest does, but meets a lone box
// or cylinder (a static collider's or a trigger's own shape) by its exact surface instead of
// Bullet's iterative convex cast, which costs tens of thousands of instructions a shape. Any
// other shape, a compound's children, and a ray that starts inside a shape go to Bullet.
class RaySweep : public btBroadphaseRayCallback {
public:
    RaySweep(const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);
    bool process(const btBroadphaseProxy* proxy) override;

    // The fraction of the segment at which it enters a box of half extents `half` (or a
    // cylinder of `radius` and `halfHeight` along axis `up`), both in the shape's frame; false
    // when it misses or starts inside.
    static bool enterBox(const btVector3& from, const btVector3& to, const btVector3& half,
                         btScalar& fraction, btVector3& normal);
    static bool enterCylinder(const btVector3& from, const btVector3& to, int up, btScalar radius,
                              btScalar halfHeight, btScalar& fraction, btVector3& normal);

private:
    // True when the shape was met here, false when Bullet must do it.
    bool exactTest(const btCollisionObject& object);

    btVector3 from_;
    btVector3 to_;
    btTransform fromTransform_;
    btTransform toTransform_;
    btCollisionWorld::RayResultCallback& result_;
};

}  // namespace px
