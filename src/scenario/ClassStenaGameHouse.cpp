/*
 * Registers a marker behaviour with no fields or operations.
 */
#include "scenario/ClassStenaGameHouse.h"

PX_REGISTER(ClassStenaGameHouse) {}
