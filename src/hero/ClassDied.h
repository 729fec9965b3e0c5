#pragma once
#include "hero/ClassBaseMoveInTruba.h"

// A deadly thing that runs up and down inside a pipe.
class ClassDied : public ClassBaseMoveInTruba {
    PX_BEHAVIOUR(ClassDied, ClassBaseMoveInTruba)
};
