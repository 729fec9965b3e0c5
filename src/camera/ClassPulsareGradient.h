#pragma once
#include "platform/scene/Behaviour.h"

// A background gradient that breathes: its width swings between two scales.
class ClassPulsareGradient : public px::Behaviour {
    PX_BEHAVIOUR(ClassPulsareGradient, px::Behaviour)
public:
    float maxScaleX = 1.2f;
    float minScaleX = 0.8f;
    float speed = 0.005f;
    float curScaleX = 0.0f;
    int cours = 1;

    void start() override;
    void fixedUpdate() override;
};
