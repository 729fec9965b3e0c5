#pragma once
#include "platform/physics/Collider.h"

namespace px {

// A cylinder standing along the object's local Y axis (a pipe). Scene data: radius, height (the
// full height), plus the collider's fields.
class CylinderCollider : public Collider {
    PX_BEHAVIOUR(CylinderCollider, Collider)
public:
    float getRadius() const { return radius; }
    void setRadius(float value);
    float getHeight() const { return height; }
    void setHeight(float value);
    ShapeDesc shapeDesc() const override;

private:
    friend struct CylinderColliderFields;
    float radius = 0.5f;
    float height = 2.0f;
};

}  // namespace px
