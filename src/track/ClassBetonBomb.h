#pragma once
#include "track/ClassTruba.h"

// A concrete-looking pipe that carries a bomb: scenery of its own, it cannot be grabbed.
class ClassBetonBomb : public ClassTruba {
    PX_BEHAVIOUR(ClassBetonBomb, ClassTruba)
};
