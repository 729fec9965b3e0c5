#pragma once
#include "platform/scene/Behaviour.h"

// A marker on a part of the hero; it has no state of its own.
class ClassHeroTrigger : public px::Behaviour {
    PX_BEHAVIOUR(ClassHeroTrigger, px::Behaviour)
};
