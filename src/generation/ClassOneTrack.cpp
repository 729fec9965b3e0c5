/*
 * Registers the pipe container's marker, which has no fields.
 */
#include "generation/ClassOneTrack.h"

PX_REGISTER(ClassOneTrack) {}
