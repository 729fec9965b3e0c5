/*
 * Registers the PointerLog behaviour; its registration body is empty.
 */
#include "PointerLog.h"

PX_REGISTER(PointerLog) {}
