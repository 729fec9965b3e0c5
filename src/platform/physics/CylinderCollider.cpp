/*
 * Describes the cylinder's radius and height as scene data and as a shape; each setter stores its
 * value before calling shapeChanged, so a shapeDesc read from there on already has the new size.
 */
#include "platform/physics/CylinderCollider.h"

namespace px {

struct CylinderColliderFields {
    static void describe(ClassBuilder<CylinderCollider>& r) {
        PX_FIELD(radius);
        PX_FIELD(height);
    }
};

PX_REGISTER(CylinderCollider) {
    CylinderColliderFields::describe(r);
}

void CylinderCollider::setRadius(float value) {
    radius = value;
    shapeChanged();
}

void CylinderCollider::setHeight(float value) {
    height = value;
    shapeChanged();
}

ShapeDesc CylinderCollider::shapeDesc() const {
    ShapeDesc desc;
    desc.kind = ShapeDesc::Kind::Cylinder;
    desc.radius = radius;
    desc.height = height;
    return desc;
}

}  // namespace px
