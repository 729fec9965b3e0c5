#pragma once
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

// Works out the angle of the track being built from its template's name and the signed turn
// from the camera's present angle to it, which the track's jumper makes when it is reached.
class ClassTrackRotator : public px::Behaviour {
    PX_BEHAVIOUR(ClassTrackRotator, px::Behaviour)
public:
    int newGlobalAngelTrack = 0;
    int localRotating = 0;

    // The angle from the name's markers, then the turn to it.
    void calculateRotating(const std::string& nameTrack);
    // The turn to the single angle given (an empty list leaves both values alone).
    void calculateRotating(const std::vector<int>& arrPossibleAngels);

    // The turn from angle current to angle next: the angle between the two rotations (0 to
    // 180), positive when current is below next, except that from -180 every positive angle is
    // turned to negatively and from 180 every negative one positively.
    static int signedTurn(int current, int next);
    // The camera's running angle (0 while there is no angle bookkeeping in the scene).
    static int currentCameraAngel();
};
