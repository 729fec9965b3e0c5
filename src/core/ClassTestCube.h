#pragma once
#include "platform/scene/Behaviour.h"

// A test object the level pause panel's debug button toggles (static GetI); it starts hidden.
class ClassTestCube : public px::Behaviour {
    PX_BEHAVIOUR(ClassTestCube, px::Behaviour)
public:
    static ClassTestCube* GetI() { return instance_; }
    void awake() override;
    void onDestroy() override;
    void toggle();

private:
    static ClassTestCube* instance_;
};
