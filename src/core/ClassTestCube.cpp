/*
 * Keeps a static pointer to the test object, so that it can be found and toggled while it is
 * hidden.
 */
#include "core/ClassTestCube.h"

#include "platform/scene/Object.h"

ClassTestCube* ClassTestCube::instance_ = nullptr;

PX_REGISTER(ClassTestCube) {
    PX_OP(toggle);
}

void ClassTestCube::awake() {
    instance_ = this;
    object()->setActive(false);
}

void ClassTestCube::onDestroy() {
    if (instance_ == this)
        instance_ = nullptr;
}

void ClassTestCube::toggle() {
    object()->setActive(!object()->activeSelf());
}
