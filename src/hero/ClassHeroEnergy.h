#pragma once
#include "core/ClassBaseLevelObject.h"

// A marker on the hero's energy display: no state and no behaviour of its own.
class ClassHeroEnergy : public ClassBaseLevelObject {
    PX_BEHAVIOUR(ClassHeroEnergy, ClassBaseLevelObject)
};
