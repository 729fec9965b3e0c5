/*
 * Freezes the animation through the base class, then destroys the whole object, not this behaviour
 * alone.
 */
#include "core/ClassAnimDestroyOnEnd.h"

#include "platform/scene/World.h"

PX_REGISTER(ClassAnimDestroyOnEnd) {}

void ClassAnimDestroyOnEnd::start() {
    Super::start();
}

void ClassAnimDestroyOnEnd::stopAnimate() {
    Super::stopAnimate();
    world().destroy(object());
}
