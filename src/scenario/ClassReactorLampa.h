#pragma once

#include "core/ClassBaseAnimation.h"

// The reactor's lamp; it turns green when the reactor is running.
class ClassReactorLampa : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassReactorLampa, ClassBaseAnimation)
};
