#pragma once
#include "track/ClassActionHitBeton.h"

// The glass action. It comes with the pipe actions; here it is the kind the safe-place rule tells
// apart.
class ClassActionHitSteklo : public ClassActionHitBeton {
    PX_BEHAVIOUR(ClassActionHitSteklo, ClassActionHitBeton)
};
