#pragma once
#include "platform/scene/Behaviour.h"

class ClassHeroGameAnimations;

// The base of the item hit actions: open to touches once started, and knowing its hero.
class ClassBaseActionFromFishka : public px::Behaviour {
    PX_BEHAVIOUR(ClassBaseActionFromFishka, px::Behaviour)
public:
    bool isStartingWas = false;
    bool isOpen = false;
    px::Handle<ClassHeroGameAnimations> hero;
    void start() override;
};
