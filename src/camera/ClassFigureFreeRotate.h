#pragma once
#include "platform/scene/Behaviour.h"

// A figure that tumbles: speedRotate degrees about each of its axes every fixed step.
class ClassFigureFreeRotate : public px::Behaviour {
    PX_BEHAVIOUR(ClassFigureFreeRotate, px::Behaviour)
public:
    float speedRotate = 0.5f;

    void fixedUpdate() override;
};
