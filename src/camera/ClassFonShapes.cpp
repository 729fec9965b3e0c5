/*
 * Replaces any speed from scene data with a random 0.02 to 0.05 at start and may reverse cours,
 * then turns the shape by their product, in degrees, on each update.
 */
#include "camera/ClassFonShapes.h"

#include <glm/gtc/quaternion.hpp>

#include "camera/LookRandom.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassFonShapes) {
    PX_FIELD(cours);
    PX_FIELD(limitY);
    PX_FIELD(speed);
}

void ClassFonShapes::start() {
    speed = lookRandom().range(0.02f, 0.05f);
    if (lookRandom().value() > 0.5f)
        cours = -cours;
}

void ClassFonShapes::update() {
    const float degrees = speed * float(cours);
    object()->setLocalRotation(object()->localRotation() *
                               glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}
