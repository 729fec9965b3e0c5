#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {
class Object;
}

// A panel bound to controls in scene data that hides some objects while it is open.
class ClassBaseGamePanel : public px::Behaviour {
    PX_BEHAVIOUR(ClassBaseGamePanel, px::Behaviour)
public:
    std::vector<px::Handle<px::Object>> arrObjectsHideOnShow;

    virtual void show();
    virtual void close();

private:
    void setObjectsActive(bool isActive);
};
