/*
 * Measures the distance between the two objects on each fixed step and switches one of them by it,
 * a distance equal to distLimit counting as too far.
 */
#include "camera/ClassHideShowObjectByDist.h"

#include <glm/geometric.hpp>

#include "platform/scene/Object.h"

PX_REGISTER(ClassHideShowObjectByDist) {
    PX_FIELD(objectHideShow);
    PX_FIELD(distLimit);
    PX_FIELD(targetToLook);
}

void ClassHideShowObjectByDist::fixedUpdate() {
    px::Object* shown = objectHideShow.get();
    const px::Object* target = targetToLook.get();
    if (!shown || !target)
        return;
    const bool near = glm::distance(shown->position(), target->position()) < distLimit;
    // setActive is called only when the state changes.
    if (shown->activeSelf() != near)
        shown->setActive(near);
}
