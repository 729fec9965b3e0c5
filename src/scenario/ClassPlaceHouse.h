#pragma once

#include "platform/scene/Behaviour.h"

// Marks the house place; the intro that lights the house whitens the sprites below it.
class ClassPlaceHouse : public px::Behaviour {
    PX_BEHAVIOUR(ClassPlaceHouse, px::Behaviour)
};
