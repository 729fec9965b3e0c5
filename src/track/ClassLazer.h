#pragma once
#include "track/ClassLightTruba.h"

// A laser pipe. Its deadly beam comes with its hit action.
class ClassLazer : public ClassLightTruba {
    PX_BEHAVIOUR(ClassLazer, ClassLightTruba)
public:
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
};
