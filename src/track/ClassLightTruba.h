#pragma once
#include "track/ClassTruba.h"

// A lit pipe: the base of the red and the laser pipes; it cannot be grabbed itself.
class ClassLightTruba : public ClassTruba {
    PX_BEHAVIOUR(ClassLightTruba, ClassTruba)
};
