#pragma once
#include "track/ClassRed.h"

// A red-black pipe: a red pipe that turns safe black and back (that cycle comes with it).
class ClassRedBlack : public ClassRed {
    PX_BEHAVIOUR(ClassRedBlack, ClassRed)
public:
    float timeRed = 0.3f;            // seconds red, after the 0.3 s turn
    float timeBlack = 1.0f;          // seconds black, after the 0.3 s turn
    float pauseStartToBlack = 0.0f;  // the first change; 0 means a random time within timeBlack
};
