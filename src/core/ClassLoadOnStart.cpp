/*
 * Activates the object's direct children on awake, then hides the object itself after countFrame
 * fixed steps.
 */
#include "core/ClassLoadOnStart.h"

#include "platform/scene/Object.h"

PX_REGISTER(ClassLoadOnStart) {
    PX_FIELD(countFrame);
}

void ClassLoadOnStart::awake() {
    for (px::Object* child : object()->children())
        child->setActive(true);
}

void ClassLoadOnStart::start() {
    startRoutine(hideAfterSteps());
}

px::Routine ClassLoadOnStart::hideAfterSteps() {
    // With countFrame at 0 or below there is no wait.
    for (int i = 0; i < countFrame; ++i)
        co_await px::nextFixedStep();
    // Must stay last: deactivating the object stops its own routine.
    object()->setActive(false);
}
