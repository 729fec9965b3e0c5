/*
 * Registers the type; its behaviour is ClassTruba's, unchanged.
 */
#include "track/ClassEmpty.h"

PX_REGISTER(ClassEmpty) {}
