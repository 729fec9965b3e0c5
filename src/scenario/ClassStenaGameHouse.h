#pragma once

#include "platform/scene/Behaviour.h"

// Marks the wall of the game's house.
class ClassStenaGameHouse : public px::Behaviour {
    PX_BEHAVIOUR(ClassStenaGameHouse, px::Behaviour)
};
