#pragma once

#include "core/ClassBaseAnimation.h"

// The little train on a roof: animated scenery.
class ClassPoezdTop : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassPoezdTop, ClassBaseAnimation)
};
