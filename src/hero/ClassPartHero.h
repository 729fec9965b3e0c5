#pragma once
#include "platform/scene/Behaviour.h"

// A breakable body part of the hero. Once it has broken off, it removes itself when it has
// fallen more than 100 units below the game camera.
class ClassPartHero : public px::Behaviour {
    PX_BEHAVIOUR(ClassPartHero, px::Behaviour)
public:
    static constexpr float kRemoveBelowCamera = 100.0f;
    bool isTestDisnance = false;
    int indChangeMat = 0;
    void fixedUpdate() override;
};
