/*
 * Multiplies a small turn onto the right of the local rotation, so it follows the figure's own
 * tilted axes.
 */
#include "camera/ClassFigureFreeRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Object.h"

PX_REGISTER(ClassFigureFreeRotate) {
    PX_FIELD(speedRotate);
}

void ClassFigureFreeRotate::fixedUpdate() {
    const glm::quat turn(glm::radians(glm::vec3(speedRotate)));
    object()->setLocalRotation(object()->localRotation() * turn);
}
