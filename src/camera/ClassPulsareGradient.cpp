/*
 * Starts at the smallest width and adds a signed step on each fixed step.
 */
#include "camera/ClassPulsareGradient.h"

#include "platform/scene/Object.h"

PX_REGISTER(ClassPulsareGradient) {
    PX_FIELD(maxScaleX);
    PX_FIELD(minScaleX);
    PX_FIELD(speed);
    PX_FIELD(cours);
}

void ClassPulsareGradient::start() {
    glm::vec3 s = object()->localScale();
    s.x = minScaleX;
    curScaleX = s.x;
    object()->setLocalScale(s);
}

void ClassPulsareGradient::fixedUpdate() {
    glm::vec3 s = object()->localScale();
    // The limits are tested before the step, so the width can pass one by a single step before it
    // turns back.
    if (s.x > maxScaleX || s.x < minScaleX)
        cours = -cours;
    s.x += speed * float(cours);
    curScaleX = s.x;
    object()->setLocalScale(s);
}
