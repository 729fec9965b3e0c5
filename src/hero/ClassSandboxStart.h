#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

class ClassHeroGameAnimations;

// Starts the sandbox: the game music plays, the hero already holds the lowest pipe, and the first
// lift of the finger throws him on (the level flow will do this with its start poses).
class ClassSandboxStart : public px::Behaviour {
    PX_BEHAVIOUR(ClassSandboxStart, px::Behaviour)
public:
    px::Handle<ClassHeroGameAnimations> hero;
    std::string music = "musGame";
    float musicVolume = 0.35f;
    void start() override;
};
