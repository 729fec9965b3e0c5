#pragma once
#include "track/ClassActionHitBeton.h"

// The red action. It comes with the pipe actions; here it is the kind the safe-place rule tells
// apart.
class ClassActionHitRed : public ClassActionHitBeton {
    PX_BEHAVIOUR(ClassActionHitRed, ClassActionHitBeton)
};
