/*
 * Describes a capsule to the physics scene from three registered fields, whose setters store the
 * value as given and report it through shapeChanged.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace px {

struct CapsuleColliderFields {
    static void describe(ClassBuilder<CapsuleCollider>& r) {
        PX_FIELD(radius);
        PX_FIELD(height);
        PX_FIELD(direction);
    }
};

PX_REGISTER(CapsuleCollider) {
    CapsuleColliderFields::describe(r);
}

void CapsuleCollider::setRadius(float value) {
    radius = value;
    shapeChanged();
}

void CapsuleCollider::setHeight(float value) {
    height = value;
    shapeChanged();
}

void CapsuleCollider::setDirection(int value) {
    direction = value;
    shapeChanged();
}

ShapeDesc CapsuleCollider::shapeDesc() const {
    ShapeDesc desc;
    desc.kind = ShapeDesc::Kind::Capsule;
    desc.radius = radius;
    desc.height = height;
    // Limits the axis only here: a direction of 5 gives axis 2, while getDirection still returns
    // 5.
    desc.axis = std::clamp(direction, 0, 2);
    return desc;
}

}  // namespace px
