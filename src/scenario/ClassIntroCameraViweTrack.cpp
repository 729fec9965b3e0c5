/*
 * Registers a behaviour that has no fields or logic of its own.
 */
#include "scenario/ClassIntroCameraViweTrack.h"

PX_REGISTER(ClassIntroCameraViweTrack) {}
