/*
 * Registers a behaviour that has no fields or operations.
 */
#include "generation/ClassBalka.h"

PX_REGISTER(ClassBalka) {}
