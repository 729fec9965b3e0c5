#pragma once
#include "track/ClassBaseActionFromTruba.h"

// The hit action of a fire pipe: a fire pipe cannot be grabbed, so it adds nothing; its flame
// kills through the flame action.
class ClassActionHitFire : public ClassBaseActionFromTruba {
    PX_BEHAVIOUR(ClassActionHitFire, ClassBaseActionFromTruba)
};
