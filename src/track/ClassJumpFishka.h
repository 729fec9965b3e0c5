#pragma once
#include "track/ClassFishka.h"

// A jump mark on a pipe: touching it does nothing.
class ClassJumpFishka : public ClassFishka {
    PX_BEHAVIOUR(ClassJumpFishka, ClassFishka)
};
