#pragma once
// Internal to the physics module.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/ProxyInfo.h"

class btCollisionShape;

namespace px {

// Decides which pairs of collision objects Bullet looks at. A pair is looked at when its layers
// collide, the two do not belong to the same body and one of them belongs to a body; two solid
// colliders meet only when one belongs to a dynamic body, while a trigger meets any collider of
// a body, kinematic ones too (Bullet's own filter skips kinematic against static).
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    static bool accepts(const ProxyInfo& a, const ProxyInfo& b, const LayerMatrix& layers);
    // The same test for two child shapes of compound bodies (each child has its own layer).
    static bool acceptsShapes(const btCollisionShape* a, const btCollisionShape* b);
    // Installs the child-shape test into Bullet's compound collision (process-wide, once).
    static void installChildShapeFilter();

private:
    const LayerMatrix& layers_;
};

}  // namespace px
