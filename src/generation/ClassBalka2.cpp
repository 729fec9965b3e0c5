/*
 * Registers another plain marker, also without fields or operations.
 */
#include "generation/ClassBalka2.h"

PX_REGISTER(ClassBalka2) {}
