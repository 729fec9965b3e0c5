#pragma once

#include "scenario/ClassBaseLevelFragment.h"

// A fragment between two parts of a level that holds the level until something else moves it
// on (the win lever stops the level, a restart replays it); it never ends by itself.
class ClassBaseIntermediateActions : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(ClassBaseIntermediateActions, ClassBaseLevelFragment)
};
