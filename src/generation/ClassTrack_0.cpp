/*
 * Registers the track object's marker, which has no fields.
 */
#include "generation/ClassTrack_0.h"

PX_REGISTER(ClassTrack_0) {}
