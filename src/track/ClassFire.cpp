#include "track/ClassFire.h"

PX_REGISTER(ClassFire) {}
