#pragma once
#include "platform/scene/Behaviour.h"

// A background shape that turns slowly about its vertical axis, each its own way.
class ClassFonShapes : public px::Behaviour {
    PX_BEHAVIOUR(ClassFonShapes, px::Behaviour)
public:
    int cours = 1;
    float limitY = 0.0f;
    float speed = 0.0f;

    void start() override;
    void update() override;
};
