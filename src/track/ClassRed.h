#pragma once
#include "track/ClassLightTruba.h"

// A red pipe. Its burning comes with its hit action.
class ClassRed : public ClassLightTruba {
    PX_BEHAVIOUR(ClassRed, ClassLightTruba)
public:
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
};
