/*
 * Registers the recorder's type; its methods are defined in its class.
 */
#include "BusRecorder.h"

PX_REGISTER(BusRecorder) {}
