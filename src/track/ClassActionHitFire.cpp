/*
 * Registers an action with no fields or operations of its own.
 */
#include "track/ClassActionHitFire.h"

PX_REGISTER(ClassActionHitFire) {}
