#pragma once

#include "platform/scene/Behaviour.h"

// Marks a wall of a track's scenery with three numbers of scene data; it does nothing.
class ClassWall : public px::Behaviour {
    PX_BEHAVIOUR(ClassWall, px::Behaviour)
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
