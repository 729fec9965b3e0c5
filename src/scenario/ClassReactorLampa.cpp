/*
 * Registers the lamp, whose green clip is started by ClassReactor.
 */
#include "scenario/ClassReactorLampa.h"

PX_REGISTER(ClassReactorLampa) {}
