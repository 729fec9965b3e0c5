#pragma once
#include "platform/scene/Behaviour.h"

// The "tap to play" hint: it goes at the first tap anywhere.
class ClassPressToPlay : public px::Behaviour {
    PX_BEHAVIOUR(ClassPressToPlay, px::Behaviour)
public:
    void start() override;
    void onDestroy() override;
    void tapDown(px::Behaviour* sensor);
};
