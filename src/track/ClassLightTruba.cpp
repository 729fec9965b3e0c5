/*
 * Turns a lit pipe's glow through a fixed table from camera angle to Y angle.
 */
#include "track/ClassLightTruba.h"

#include <cstdlib>

#include "platform/scene/Object.h"

PX_REGISTER(ClassLightTruba) {
    PX_FIELD(gradient);
}

float ClassLightTruba::gradientAngleFor(int angel) {
    // The sign is dropped, so -45 and 45 both give 113. Angles aren't wrapped: 225 is not treated
    // as 135 and gets the default 47.
    switch (std::abs(angel)) {
        case 135:
        case 90:
            return -57.0f;
        case 45:
            return 113.0f;
        case 180:
            return 54.0f;
        default:
            return 47.0f;
    }
}

void ClassLightTruba::setAngelYForGradient(int angel) {
    px::Object* glow = gradient.get();
    if (!glow)
        return;
    glm::vec3 e = glow->localEulerAngles();
    glow->setLocalEulerAngles({e.x, gradientAngleFor(angel), e.z});
}
