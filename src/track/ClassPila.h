#pragma once
#include "track/ClassFishka.h"

// A saw on a pipe. So far it holds what the track's build sets: how far it travels along its
// pipe (a share of its free way) and its speed; its run and its cut come with the items.
class ClassPila : public ClassFishka {
    PX_BEHAVIOUR(ClassPila, ClassFishka)
public:
    float lengPilahtWay = 1.0f;
    float speed = 1.0f;
};
