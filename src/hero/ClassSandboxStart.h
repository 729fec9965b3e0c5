#pragma once
#include "platform/scene/Behaviour.h"

class ClassHeroGameAnimations;

// Starts the sandbox: the hero already holds the lowest pipe, and the first lift of the finger
// throws him on (the level flow will do this with its start poses).
class ClassSandboxStart : public px::Behaviour {
    PX_BEHAVIOUR(ClassSandboxStart, px::Behaviour)
public:
    px::Handle<ClassHeroGameAnimations> hero;
    void start() override;
};
