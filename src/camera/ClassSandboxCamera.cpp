/*
 * Each lateUpdate eases height_ toward the target, then places and aims the camera from that
 * height alone; the target's sideways position is ignored.
 */
#include "camera/ClassSandboxCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassSandboxCamera) {
    PX_FIELD(target);
    PX_FIELD(offset);
    PX_FIELD(lookOffset);
    PX_FIELD(followSpeed);
    PX_FIELD(maxBelow);
    PX_FIELD(maxAbove);
}

float ClassSandboxCamera::follow(float height, float targetY, float blend, float maxBelow,
                                 float maxAbove) {
    // From height 10 with the target at 0 and a blend of 0.5 the step gives 5, which the clamp to
    // -5..1.5 cuts to 1.5.
    height += (targetY - height) * blend;
    return std::clamp(height, targetY - std::max(maxAbove, 0.0f),
                      targetY + std::max(maxBelow, 0.0f));
}

void ClassSandboxCamera::start() {
    // Starting at the target's own height avoids a glide up from 0.
    if (px::Object* t = target.get())
        height_ = t->position().y;
    lateUpdate();
}

void ClassSandboxCamera::lateUpdate() {
    px::Object* t = target.get();
    if (!t)
        return;
    glm::vec3 p = t->position();
    // At speed 4 a frame of 0.25 s covers 1 - e^-1, about 0.63 of the way.
    float blend = 1.0f - std::exp(-followSpeed * world().unscaledDeltaTime());
    height_ = follow(height_, p.y, blend, maxBelow, maxAbove);
    glm::vec3 focus(0.0f, height_, 0.0f);
    object()->setPosition(focus + offset);
    object()->lookAt(focus + lookOffset);
}
