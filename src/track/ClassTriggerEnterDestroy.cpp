#include "track/ClassTriggerEnterDestroy.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassTriggerEnterDestroy) {}

void ClassTriggerEnterDestroy::onTriggerEnter(px::Collider& other) {
    Super::onTriggerEnter(other);
    // Never itself: a volume that destroyed its own object would be gone at the first contact.
    if (other.object() != object())
        world().destroy(other.object());
}
