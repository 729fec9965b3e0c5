/*
 * Does the ordinary shard release first, then adds a force of 200 along Z if there is a body.
 */
#include "track/ClassOskolokStar.h"

#include "platform/physics/Rigidbody.h"

PX_REGISTER(ClassOskolokStar) {}

void ClassOskolokStar::changeParentAndWaitToDestroy(px::Object* parent, glm::vec3 centerExplosion) {
    Super::changeParentAndWaitToDestroy(parent, centerExplosion);
    if (px::Rigidbody* b = body.get())
        b->addForce({0.0f, 0.0f, 200.0f});
}
