#pragma once

#include "platform/scene/Behaviour.h"

// Marks the railing object of a track; it does nothing.
class ClassPerila : public px::Behaviour {
    PX_BEHAVIOUR(ClassPerila, px::Behaviour)
};
