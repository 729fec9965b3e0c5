#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

// Plays the game's particle bursts and animated effects. So far: the electrical sparks of a
// concrete grab, the plasma burst of the roof lever and a laser, the smoke of a red burn, the
// blast of a burnt hero and the yellow puff of a killed cockroach, played as copies at a world
// position.
class ClassEffectManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassEffectManager, px::Behaviour)
public:
    px::Handle<px::Object> plasmaExplosion;
    px::Handle<px::Object> smoke;                // a red pipe burns the hands
    px::Handle<px::Object> bombExplosionSingle;  // a burnt hero blows up
    px::Handle<px::Object> electricalSparks;
    px::Handle<px::Object> smokeYelow;

    static ClassEffectManager* GetI() { return instance_; }
    void awake() override;
    void onDestroy() override;
    // With cloning: a copy under the effect's own parent, which removes itself when its
    // particles stop; without: the effect itself, restarted. Returns the playing object.
    px::Object* Play(px::Object* effect, const glm::vec3& pos, bool isNeedClone);

private:
    static ClassEffectManager* instance_;
};
