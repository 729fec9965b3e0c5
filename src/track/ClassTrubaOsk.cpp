/*
 * Throws a shard with a random force and spin, then checks it at each fixed step until it is far
 * enough from the camera to be destroyed. changeParentAndWaitToDestroy has to come first, as it
 * sets the flag that turns the distance check on.
 */
#include "track/ClassTrubaOsk.h"

#include <cmath>

#include "camera/ClassCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassTrubaOsk) {
    PX_FIELD(body);
}

void ClassTrubaOsk::changeParentAndWaitToDestroy(px::Object* parent, glm::vec3 centerExplosion) {
    object()->setParent(parent, true);
    px::Rigidbody* b = body.get();
    // A body is found or added when none was assigned, since the forces below need one.
    if (!b)
        b = object()->getBehaviour<px::Rigidbody>();
    if (!b)
        b = object()->addBehaviour<px::Rigidbody>();
    body = b;
    px::Random& random = px::Random::gameplay();
    float force = float(random.range(500, 1000));
    b->addExplosionForce(force, centerExplosion, 30.0f, 3.0f);
    glm::vec3 torque(float(random.range(-800, 800)), float(random.range(-800, 800)),
                     float(random.range(-800, 800)));
    b->addTorque(torque);
    isFlying_ = true;
}

void ClassTrubaOsk::fixedUpdate() {
    Super::fixedUpdate();
    if (!isFlying_ || !ClassCamera::Camera)
        return;
    // Only height counts: a shard that flies off sideways stays until it has also risen or fallen
    // far enough.
    float distance =
        std::fabs(object()->position().y - ClassCamera::Camera->object()->position().y);
    if (distance >= kRemoveDistance)
        world().destroy(object());
}
