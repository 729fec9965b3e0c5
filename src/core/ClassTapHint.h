#pragma once
#include "platform/scene/Behaviour.h"

// A one-shot hint: it goes away (its object is destroyed) at the first tap anywhere.
class ClassTapHint : public px::Behaviour {
    PX_BEHAVIOUR(ClassTapHint, px::Behaviour)
public:
    void start() override;
    void onDestroy() override;
    void tapDown(px::Behaviour* sensor);
};
