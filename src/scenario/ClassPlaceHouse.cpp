/*
 * Registers the house marker, which has no fields to expose.
 */
#include "scenario/ClassPlaceHouse.h"

PX_REGISTER(ClassPlaceHouse) {}
