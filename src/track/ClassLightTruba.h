#pragma once
#include "track/ClassTruba.h"

// A lit pipe: the base of the red and the laser pipes; it cannot be grabbed itself. Its glow
// sprite is turned with the camera's angle around the tower so it faces the player.
class ClassLightTruba : public ClassTruba {
    PX_BEHAVIOUR(ClassLightTruba, ClassTruba)
public:
    px::Handle<px::Object> gradient;  // the glow

    // Turns the glow for a camera angle in steps of 45 degrees (its X and Z angles stay).
    void setAngelYForGradient(int angel);
    // The glow's Y angle for a camera angle.
    static float gradientAngleFor(int angel);
};
