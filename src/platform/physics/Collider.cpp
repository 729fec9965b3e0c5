#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace px {

struct ColliderFields {
    static void describe(ClassBuilder<Collider>& r) {
        PX_FIELD(trigger);
        PX_FIELD(center);
    }
};

PX_REGISTER(Collider) {
    ColliderFields::describe(r);
}

void Collider::onEnable() {
    if (PhysicsScene* scene = PhysicsScene::of(world()))
        scene->addCollider(*this);
}

void Collider::onDisable() {
    if (ColliderRecord* c = record())
        c->scene->removeCollider(*this);
}

void Collider::onDestroy() {
    // Exit notices about this collider may still wait for delivery; its memory goes soon.
    if (PhysicsScene* scene = PhysicsScene::of(world()))
        scene->forgetCollider(*this);
}

void Collider::setTrigger(bool value) {
    if (trigger == value)
        return;
    trigger = value;
    // A trigger and a solid collider are different things to the simulation: the collider leaves
    // (its contacts end now) and comes back as the other kind.
    if (ColliderRecord* c = record()) {
        PhysicsScene* scene = c->scene;
        scene->removeCollider(*this);
        if (isActiveAndEnabled())
            scene->addCollider(*this);
    }
}

void Collider::setCenter(const glm::vec3& value) {
    center = value;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (ColliderRecord* c = record())
        c->scene->colliderChanged(*c);
}

Rigidbody* Collider::attachedRigidbody() const {
    const ColliderRecord* c = record();
    return c && c->body ? c->body->rigidbody : nullptr;
}

}  // namespace px
