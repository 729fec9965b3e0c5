/*
 * Follows the target's height, leaving X and Z alone, until its time runs out or the target is
 * gone. Call activate before the first fixed step, or the field ends on it.
 */
#include "track/ClassMagnitSphere.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassMagnitSphere) {
    PX_FIELD(timeLive);
    PX_FIELD(countSteps);
}

void ClassMagnitSphere::activate(px::Object* targetObject) {
    target = targetObject;
}

void ClassMagnitSphere::fixedUpdate() {
    ++countSteps;
    px::Object* t = target.get();
    // With timeLive 100 it follows on steps 1 to 100 and ends on step 101.
    if (t && countSteps <= timeLive) {
        glm::vec3 p = object()->position();
        p.y = t->position().y;
        object()->setPosition(p);
        return;
    }
    NotificationCenter::GetI()->postNotification(ClassEventsName::MAGNIT_PLAY_OVER, this);
    world().destroy(object());
    // Keeps a further step from posting the event again.
    setEnabled(false);
}
