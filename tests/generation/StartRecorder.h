#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

// Notes, in order, every start of the objects it sits on (the fixtures' probe pipe and item).
class StartRecorder : public px::Behaviour {
    PX_BEHAVIOUR(StartRecorder, px::Behaviour)
public:
    static std::vector<px::HandleId> started;
    void start() override { started.push_back(id()); }
};
