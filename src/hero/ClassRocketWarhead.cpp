/*
 * Registers the warhead behaviour with an empty body, listing no fields or operations.
 */
#include "hero/ClassRocketWarhead.h"

PX_REGISTER(ClassRocketWarhead) {}
