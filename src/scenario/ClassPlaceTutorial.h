/*
 * Adds to the base place a fog flag, on by default.
 */
#pragma once

#include "scenario/ClassBasePlace.h"

// The training ground.
class ClassPlaceTutorial : public ClassBasePlace {
    PX_BEHAVIOUR(ClassPlaceTutorial, ClassBasePlace)
public:
    bool isFog = true;
};
