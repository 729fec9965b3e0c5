#include "track/ClassLightTruba.h"

PX_REGISTER(ClassLightTruba) {}
