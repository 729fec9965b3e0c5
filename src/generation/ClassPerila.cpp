/*
 * Registers the railing's marker, which has no fields or logic.
 */
#include "generation/ClassPerila.h"

PX_REGISTER(ClassPerila) {}
