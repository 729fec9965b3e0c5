#pragma once
#include "track/ClassTruba.h"

// A glass pipe, safe to hold. Its breaking comes with its hit action.
class ClassSteklo : public ClassTruba {
    PX_BEHAVIOUR(ClassSteklo, ClassTruba)
public:
    float kStekloTarakanSpeed = 1.0f;  // speed factor of a cockroach living on this pipe
    bool isBreaked = false;

    void start() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
};
