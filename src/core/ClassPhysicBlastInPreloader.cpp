/*
 * Frees the rigid bodies under its object and pushes them all from one common point.
 */
#include "core/ClassPhysicBlastInPreloader.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassPhysicBlastInPreloader) {
    PX_FIELD(force);
    PX_FIELD(radius);
    PX_FIELD(modifer);
    PX_FIELD(addToCenter);
    PX_FIELD(center);
    PX_OP(startPhysicBlast);
}

void ClassPhysicBlastInPreloader::startPhysicBlast() {
    const px::Object* c = center.get();
    // The offset is added in both cases, also when this object stands in for an unset centre.
    const glm::vec3 point = (c ? c->position() : object()->position()) + addToCenter;
    for (px::Rigidbody* body : object()->getBehavioursInChildren<px::Rigidbody>()) {
        // Forces do not move a kinematic body, so it is released first.
        body->setKinematic(false);
        body->addExplosionForce(force, point, radius, modifer);
    }
    isBlasted_ = true;
}
