#pragma once
#include "platform/scene/Behaviour.h"

// The star challenges of one mode in the level panel: shown only for a level that is open.
class ClassModeGroupStarsChellenge : public px::Behaviour {
    PX_BEHAVIOUR(ClassModeGroupStarsChellenge, px::Behaviour)
public:
    int levelMode = 0;  // ClassStarChellenge::Standart or Profi

    void activate(int numLevelLocal, int numKvartal);
};
