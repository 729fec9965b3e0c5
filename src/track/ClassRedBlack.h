#pragma once
#include "track/ClassRed.h"

// A red-black pipe: a red pipe that turns safe black and back (that cycle comes with it).
class ClassRedBlack : public ClassRed {
    PX_BEHAVIOUR(ClassRedBlack, ClassRed)
public:
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
};
