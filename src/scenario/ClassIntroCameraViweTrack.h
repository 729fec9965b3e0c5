#pragma once

#include "platform/scene/Behaviour.h"

// Marks an intro camera that views the track.
class ClassIntroCameraViweTrack : public px::Behaviour {
    PX_BEHAVIOUR(ClassIntroCameraViweTrack, px::Behaviour)
};
