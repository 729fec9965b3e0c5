#pragma once

#include "platform/scene/Behaviour.h"

class ClassFire;
namespace px {
class ParticleSystem;
}

// The flames of a fire pipe: a flame that reaches the hero while the pipe burns (or is about
// to) burns him.
class ClassFrames : public px::Behaviour {
    PX_BEHAVIOUR(ClassFrames, px::Behaviour)
public:
    // A pipe this close to lighting again already burns the hero.
    static constexpr float kAlmostBurning = 14.0f;

    px::Handle<px::ParticleSystem> part;
    px::Handle<ClassFire> fire;

    void awake() override;
    void onParticleCollision(px::Object& other) override;

private:
    // The fire pipe's state and the hero's flame hit. (The burning pipe's timing and the flame
    // hit come with the pipe kinds.)
    static bool isFireBurning(const ClassFire& pipe);
    static void startFlameHit(px::Object& hero, ClassFire& pipe);
};
