#pragma once
#include "platform/physics/Collider.h"

namespace px {

// A box. Scene data: size (the full size along each local axis), plus the collider's fields.
class BoxCollider : public Collider {
    PX_BEHAVIOUR(BoxCollider, Collider)
public:
    const glm::vec3& getSize() const { return size; }
    void setSize(const glm::vec3& value);
    ShapeDesc shapeDesc() const override;

private:
    friend struct BoxColliderFields;
    glm::vec3 size{1.0f};
};

}  // namespace px
