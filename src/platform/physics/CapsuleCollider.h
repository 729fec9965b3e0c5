#pragma once
#include "platform/physics/Collider.h"

namespace px {

// A capsule: a cylinder with half-sphere caps. Scene data: radius, height (from cap to cap, at
// least twice the radius), direction (0 along X, 1 along Y, 2 along Z), plus the collider's
// fields.
class CapsuleCollider : public Collider {
    PX_BEHAVIOUR(CapsuleCollider, Collider)
public:
    float getRadius() const { return radius; }
    void setRadius(float value);
    float getHeight() const { return height; }
    void setHeight(float value);
    int getDirection() const { return direction; }
    void setDirection(int value);
    ShapeDesc shapeDesc() const override;

private:
    friend struct CapsuleColliderFields;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

}  // namespace px
