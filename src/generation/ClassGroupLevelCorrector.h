#pragma once
#include "platform/scene/Behaviour.h"

class ClassCreatorTrubsRnd;

// Settings a group (a house) of the track collection gives every track of it: the values that
// are not 0 replace the track's own, and the height is scaled.
class ClassGroupLevelCorrector : public px::Behaviour {
    PX_BEHAVIOUR(ClassGroupLevelCorrector, px::Behaviour)
public:
    int stepMoveBeton = 0;
    float speedMoveBeton = 0.0f;
    float koefSpeedPila = 0.0f;
    float zazorF = 0.0f;
    float speedAnimFire = 1.0f;
    float timeRed = 0.3f;
    float timeBlack = 1.0f;
    float koefHeight = 1.0f;

    // Corrects a track's settings and returns the corrected height of the track.
    float correct(ClassCreatorTrubsRnd& track, float height) const;
};
