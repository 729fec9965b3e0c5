#include "track/ClassActionHitRed.h"

PX_REGISTER(ClassActionHitRed) {}
