#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

// The intro's blast: every body below its object is let go and thrown away from a centre.
class ClassPhysicBlastInPreloader : public px::Behaviour {
    PX_BEHAVIOUR(ClassPhysicBlastInPreloader, px::Behaviour)
public:
    float force = 700.0f;
    float radius = 5.0f;
    float modifer = 1.0f;  // upward modifier: the push seems to come from this far below
    glm::vec3 addToCenter{0.0f};
    px::Handle<px::Object> center;

    void startPhysicBlast();
    bool isBlasted() const { return isBlasted_; }

private:
    bool isBlasted_ = false;
};
