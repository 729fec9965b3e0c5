/*
 * Registers the type and adds no fields or behaviour to ClassFishka.
 */
#include "track/ClassBasuka.h"

PX_REGISTER(ClassBasuka) {}
