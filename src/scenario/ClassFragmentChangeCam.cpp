/*
 * Registers the marker, which has no fields or behaviour of its own.
 */
#include "scenario/ClassFragmentChangeCam.h"

PX_REGISTER(ClassFragmentChangeCam) {}
