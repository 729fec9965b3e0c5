/*
 * Describes a box to the physics scene through its size, a registered field; setSize reports each
 * change through shapeChanged, even an equal value.
 */
#include "platform/physics/BoxCollider.h"

namespace px {

struct BoxColliderFields {
    static void describe(ClassBuilder<BoxCollider>& r) { PX_FIELD(size); }
};

PX_REGISTER(BoxCollider) {
    BoxColliderFields::describe(r);
}

void BoxCollider::setSize(const glm::vec3& value) {
    size = value;
    shapeChanged();
}

ShapeDesc BoxCollider::shapeDesc() const {
    ShapeDesc desc;
    desc.kind = ShapeDesc::Kind::Box;
    desc.size = size;
    return desc;
}

}  // namespace px
