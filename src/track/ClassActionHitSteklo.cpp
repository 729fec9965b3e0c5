#include "track/ClassActionHitSteklo.h"

PX_REGISTER(ClassActionHitSteklo) {}
