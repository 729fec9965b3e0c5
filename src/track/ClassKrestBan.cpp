/*
 * Saves the sign's scale before zeroing it, as the later tween needs that size.
 */
#include "track/ClassKrestBan.h"

#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassKrestBan) {
    PX_FIELD(timerHide);
}

void ClassKrestBan::start() {
    Super::start();
    startScale = object()->localScale();
    object()->setLocalScale(glm::vec3(0.0f));
}

void ClassKrestBan::fixedUpdate() {
    // Equality starts the tween on a single step; the first count compared is 1.
    if (++countSteps == timerHide)
        px::Tweens::scale(object(), startScale, kGrowSeconds);
}
