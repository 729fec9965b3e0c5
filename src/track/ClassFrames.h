#pragma once
#include "platform/scene/Behaviour.h"

namespace px {
class ParticleSystem;
}
class ClassFire;

// On a fire pipe's flame: a flame particle that hits the hero while the fire burns, or very
// shortly after it went out, sets him on fire (the flame action).
class ClassFrames : public px::Behaviour {
    PX_BEHAVIOUR(ClassFrames, px::Behaviour)
public:
    px::Handle<px::ParticleSystem> part;
    bool collisionEvents = false;
    px::Handle<ClassFire> fire;

    void awake() override;
    void onParticleCollision(px::Object& other) override;
};
