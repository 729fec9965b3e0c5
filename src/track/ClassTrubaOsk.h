#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

namespace px {
class Rigidbody;
}

// A shard of a breakable pipe, inactive until the break: it flies off from the centre of the
// explosion and goes once it is far from the game camera.
class ClassTrubaOsk : public px::Behaviour {
    PX_BEHAVIOUR(ClassTrubaOsk, px::Behaviour)
public:
    static constexpr float kRemoveDistance = 40.0f;
    px::Handle<px::Rigidbody> body;

    virtual void changeParentAndWaitToDestroy(px::Object* parent, glm::vec3 centerExplosion);
    void fixedUpdate() override;

private:
    bool isFlying_ = false;
};
