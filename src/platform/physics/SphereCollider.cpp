/*
 * Describes a sphere by its unscaled radius; setRadius stores the value before it calls
 * shapeChanged, so a shapeDesc call made from there reads the new one.
 */
#include "platform/physics/SphereCollider.h"

namespace px {

struct SphereColliderFields {
    static void describe(ClassBuilder<SphereCollider>& r) { PX_FIELD(radius); }
};

PX_REGISTER(SphereCollider) {
    SphereColliderFields::describe(r);
}

void SphereCollider::setRadius(float value) {
    radius = value;
    shapeChanged();
}

ShapeDesc SphereCollider::shapeDesc() const {
    ShapeDesc desc;
    desc.kind = ShapeDesc::Kind::Sphere;
    desc.radius = radius;
    return desc;
}

}  // namespace px
