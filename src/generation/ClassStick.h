#pragma once
#include "generation/Limits.h"
#include "platform/scene/Behaviour.h"

namespace px {
class Rigidbody;
}
class ClassHeroGameAnimations;

// Holds a stick's body, the hero, two ranges and a distance for scene data; it does
// nothing.
class ClassStick : public px::Behaviour {
    PX_BEHAVIOUR(ClassStick, px::Behaviour)
public:
    px::Handle<px::Rigidbody> body;
    px::Handle<ClassHeroGameAnimations> hero;
    Limits rangeA;
    Limits rangeB;
    float distance = 0.0f;
};
