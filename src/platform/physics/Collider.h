#pragma once
#include <glm/glm.hpp>

#include "platform/physics/RecordLink.h"
#include "platform/physics/ShapeDesc.h"
#include "platform/scene/Behaviour.h"

namespace px {

class Rigidbody;
struct ColliderRecord;

// The base of the colliders. A collider belongs to the nearest rigid body on its object or
// above it; with none it is static and follows its object when the object is moved. A trigger
// reports overlaps (enter, stay every step, exit) and stops nothing.
//
// Scene data: trigger (bool), center (in the object's local space, before its scale). Its
// object's layer decides what it meets (see Physics and the layer matrix).
class Collider : public Behaviour {
    PX_BEHAVIOUR(Collider, Behaviour)
public:
    bool isTrigger() const { return trigger; }
    void setTrigger(bool value);
    const glm::vec3& getCenter() const { return center; }
    void setCenter(const glm::vec3& value);

    // The body this collider belongs to, or null while it is static or not in the simulation.
    Rigidbody* attachedRigidbody() const;
    // True while the collider takes part in the simulation.
    bool isSimulated() const { return bool(record_); }

    // The shape in the object's local space, before the object's scale.
    virtual ShapeDesc shapeDesc() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    ColliderRecord* record() const { return record_.get(); }
    void link(ColliderRecord* record) { record_.set(record); }

protected:
    // Derived classes call this when a size of theirs changes.
    void shapeChanged();

private:
    friend struct ColliderFields;
    bool trigger = false;
    glm::vec3 center{0.0f};
    RecordLink<ColliderRecord> record_;
};

}  // namespace px
