#include "camera/ClassSandboxCamera.h"

#include <cmath>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassSandboxCamera) {
    PX_FIELD(target);
    PX_FIELD(offset);
    PX_FIELD(lookOffset);
    PX_FIELD(followSpeed);
}

void ClassSandboxCamera::start() {
    if (px::Object* t = target.get())
        height_ = t->position().y;
    lateUpdate();
}

void ClassSandboxCamera::lateUpdate() {
    px::Object* t = target.get();
    if (!t)
        return;
    glm::vec3 p = t->position();
    float blend = 1.0f - std::exp(-followSpeed * world().unscaledDeltaTime());
    height_ += (p.y - height_) * blend;
    glm::vec3 focus(0.0f, height_, 0.0f);
    object()->setPosition(focus + offset);
    object()->lookAt(focus + lookOffset);
}
