#pragma once
#include "platform/scene/Behaviour.h"

namespace px {
class Text;
}

// The device's figures as the settings' statistics text shows them.
class DeviceStat : public px::Behaviour {
    PX_BEHAVIOUR(DeviceStat, px::Behaviour)
public:
    px::Handle<px::Text> textStat;

    void start() override;
    static std::string statText();
};
