#pragma once
#include "platform/physics/Collider.h"

namespace px {

// A sphere. Scene data: radius (scaled by the largest axis of the object's scale), plus the
// collider's fields.
class SphereCollider : public Collider {
    PX_BEHAVIOUR(SphereCollider, Collider)
public:
    float getRadius() const { return radius; }
    void setRadius(float value);
    ShapeDesc shapeDesc() const override;

private:
    friend struct SphereColliderFields;
    float radius = 0.5f;
};

}  // namespace px
