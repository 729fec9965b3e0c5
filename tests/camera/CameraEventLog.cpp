/*
 * Registers the event recorder with the scene platform, with an empty body.
 */
#include "CameraEventLog.h"

PX_REGISTER(CameraEventLog) {}
