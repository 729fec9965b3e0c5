/*
 * Registers the deadly pipe runner, which takes its movement and fields from its base.
 */
#include "hero/ClassDied.h"

PX_REGISTER(ClassDied) {}
