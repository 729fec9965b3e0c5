#pragma once
#include "core/ClassBaseAnimation.h"

// A full-screen red flash over the play, the warning when the hero touches a red pipe. Its
// animation is frozen at the start (clear) until the flash is asked for.
class ClassRedFailScreen : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassRedFailScreen, ClassBaseAnimation)
public:
    void start() override;
    // Plays the flash from its start, so a second touch flashes again.
    void startRed();
};
