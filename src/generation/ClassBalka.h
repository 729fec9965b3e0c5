#pragma once

#include "platform/scene/Behaviour.h"

// Marks a beam of a track's scenery; it does nothing.
class ClassBalka : public px::Behaviour {
    PX_BEHAVIOUR(ClassBalka, px::Behaviour)
};
