/*
 * Registers the train, which adds nothing to its base animation.
 */
#include "scenario/ClassPoezdTop.h"

PX_REGISTER(ClassPoezdTop) {}
