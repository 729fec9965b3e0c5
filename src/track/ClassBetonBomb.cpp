/*
 * Registers a pipe type that adds nothing to ClassTruba's behaviour.
 */
#include "track/ClassBetonBomb.h"

PX_REGISTER(ClassBetonBomb) {}
