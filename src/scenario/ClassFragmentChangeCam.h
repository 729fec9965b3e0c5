#pragma once

#include "platform/scene/Behaviour.h"

// Marks a camera change in a level's scenery.
class ClassFragmentChangeCam : public px::Behaviour {
    PX_BEHAVIOUR(ClassFragmentChangeCam, px::Behaviour)
};
