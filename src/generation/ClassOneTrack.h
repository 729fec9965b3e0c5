#pragma once
#include "platform/scene/Behaviour.h"

// Marks the container of a track's pipes: the pre-placed pipes are its children and the
// generated ones are stacked into it.
class ClassOneTrack : public px::Behaviour {
    PX_BEHAVIOUR(ClassOneTrack, px::Behaviour)
};
