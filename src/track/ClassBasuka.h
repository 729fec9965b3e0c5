#pragma once
#include "track/ClassFishka.h"

// A bazooka lying on a pipe: scenery of the rocket tracks; touching it does nothing.
class ClassBasuka : public ClassFishka {
    PX_BEHAVIOUR(ClassBasuka, ClassFishka)
};
