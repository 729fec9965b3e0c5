#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

namespace px {
class ParticleSystem;
}

// Plays the game's particle bursts and animated effects wherever the game needs them (static
// GetI). Its object stands at the scene's origin unturned and unscaled, so a world position
// given as a local position under it lands where asked.
class ClassEffectManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassEffectManager, px::Behaviour)
public:
    px::Handle<px::Object> bombExplosion;
    px::Handle<px::Object> plasmaExplosion;
    px::Handle<px::Object> smoke;  // a red pipe burns the hands
    px::Handle<px::Object> plasmaExplosionSingle;
    px::Handle<px::Object> bombExplosionSingle;  // a burnt hero, a bomb, a rocket blows up
    px::Handle<px::Object> smokeYelow;
    px::Handle<px::Object> electricalSparks;
    px::Handle<px::Object> blueLight;
    px::Handle<px::Object> betonTouch;
    px::Handle<px::Object> betonTouch2;

    static ClassEffectManager* GetI() { return instance_; }
    void awake() override;
    void onDestroy() override;

    // A burst of particles. With cloning: a copy that removes itself when its particles have
    // stopped, under `parent` when one is given, else under the manager. Without: the template
    // itself, stopped first (so it plays from its beginning) and switched off when its
    // particles stop. Returns the playing system, null without one.
    static px::ParticleSystem* PlayEffect(px::Object* particle, bool isNeedClone);
    static px::ParticleSystem* PlayEffect(px::Object* particle, px::Object* parent,
                                          bool isNeedClone);
    static px::ParticleSystem* PlayEffect(px::Object* particle, px::Object* parent,
                                          const glm::vec3& localPos, bool isNeedClone);
    static px::ParticleSystem* PlayEffect(px::Object* particle, px::Object* parent,
                                          const glm::vec3& localPos, const glm::quat& localRotation,
                                          bool isNeedClone);
    static px::ParticleSystem* PlayEffect(px::Object* particle, px::Object* parent,
                                          const glm::vec3& localPos, const glm::quat& localRotation,
                                          const glm::vec3& localScale, bool isNeedClone);
    // Always a copy, under `parent` or the manager, at localPos.
    static px::ParticleSystem* Play(px::Object* particle, px::Object* parent,
                                    const glm::vec3& localPos);
    // With cloning: a copy under the effect's own parent, which removes itself when its
    // particles stop; without: the effect itself, restarted. Placed at the world position pos.
    // Returns the playing object.
    px::Object* Play(px::Object* effect, const glm::vec3& pos, bool isNeedClone);
    // A copy of an animated effect, under `parent` when one is given (else at the top of the
    // scene), at localPos; returns the copy.
    static px::Object* PlayAnim(px::Object* effect, px::Object* parent, const glm::vec3& localPos);
    static px::Object* PlayAnim(px::Object* effect, px::Object* parent, const glm::vec3& localPos,
                                const glm::vec3& localRotation);
    static px::Object* PlayAnim(px::Object* effect, px::Object* parent, const glm::vec3& localPos,
                                const glm::vec3& localRotation, const glm::vec3& localScale);

private:
    static px::Object* startBurst(px::Object* particle, px::Object* parent, bool isNeedClone);
    static ClassEffectManager* instance_;
};
