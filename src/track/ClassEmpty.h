#pragma once
#include "track/ClassTruba.h"

// A pipe that is only scenery: it cannot be grabbed and does nothing. It stands where glass
// broke and where the fire pipes went out for good.
class ClassEmpty : public ClassTruba {
    PX_BEHAVIOUR(ClassEmpty, ClassTruba)
};
