#pragma once
#include "platform/scene/Handle.h"
#include "ui/ClassBaseButton.h"

namespace px {
class Object;
}

// A two-state switch: one object shows the on state, another the off state.
class ClassBaseButtonOnOff : public ClassBaseButton {
    PX_BEHAVIOUR(ClassBaseButtonOnOff, ClassBaseButton)
public:
    bool isOff = false;
    px::Handle<px::Object> objOn;
    px::Handle<px::Object> objOff;

    // Bound to the button's click: flips the state.
    virtual void onClick();
    void setStatus();
};
