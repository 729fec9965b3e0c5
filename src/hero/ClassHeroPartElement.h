#pragma once
#include "platform/scene/Behaviour.h"

// A marker on a part of the hero; it has no state of its own.
class ClassHeroPartElement : public px::Behaviour {
    PX_BEHAVIOUR(ClassHeroPartElement, px::Behaviour)
};
