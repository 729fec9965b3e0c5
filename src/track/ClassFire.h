#pragma once
#include "track/ClassTruba.h"

// A fire pipe: it can never be grabbed (its flame cycle comes with the pipe kinds).
class ClassFire : public ClassTruba {
    PX_BEHAVIOUR(ClassFire, ClassTruba)
};
