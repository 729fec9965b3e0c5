/*
 * Adds no fields or reactions, so ClassFishka's defaults apply unchanged.
 */
#include "track/ClassJumpFishka.h"

PX_REGISTER(ClassJumpFishka) {}
