#pragma once

#include "platform/scene/Behaviour.h"

// Marks the second kind of beam of a track's scenery; it does nothing.
class ClassBalka2 : public px::Behaviour {
    PX_BEHAVIOUR(ClassBalka2, px::Behaviour)
};
