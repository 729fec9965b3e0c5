#pragma once

#include "platform/scene/Behaviour.h"

// Marks a track object in scene data; it does nothing.
class ClassTrack_0 : public px::Behaviour {
    PX_BEHAVIOUR(ClassTrack_0, px::Behaviour)
};
