#pragma once

#include "scenario/ClassBaseIntermediateActions.h"

// An intermediate fragment at the foot of a track; it never ends by itself.
class ClassBaseIntroDown : public ClassBaseIntermediateActions {
    PX_BEHAVIOUR(ClassBaseIntroDown, ClassBaseIntermediateActions)
};
