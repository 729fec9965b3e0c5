#pragma once
#include "track/ClassActionHitBeton.h"

// The laser action. It comes with the pipe actions; here it is the kind the safe-place rule tells
// apart.
class ClassActionHitLazer : public ClassActionHitBeton {
    PX_BEHAVIOUR(ClassActionHitLazer, ClassActionHitBeton)
};
