#include "track/ClassActionHitLazer.h"

PX_REGISTER(ClassActionHitLazer) {}
