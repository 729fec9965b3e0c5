#include "camera/ClassEffectManager.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

ClassEffectManager* ClassEffectManager::instance_ = nullptr;

PX_REGISTER(ClassEffectManager) {
    PX_FIELD(bombExplosion);
    PX_FIELD(plasmaExplosion);
    PX_FIELD(smoke);
    PX_FIELD(plasmaExplosionSingle);
    PX_FIELD(bombExplosionSingle);
    PX_FIELD(smokeYelow);
    PX_FIELD(electricalSparks);
    PX_FIELD(blueLight);
    PX_FIELD(betonTouch);
    PX_FIELD(betonTouch2);
}

void ClassEffectManager::awake() {
    instance_ = this;
    // The effects in the scene are the originals the copies are made of, or the ones played as
    // they stand: they wait switched off until played.
    for (px::Object* effect :
         {electricalSparks.get(), plasmaExplosion.get(), smoke.get(), bombExplosionSingle.get(),
          plasmaExplosionSingle.get(), bombExplosion.get(), smokeYelow.get()})
        if (effect)
            effect->setActive(false);
}

void ClassEffectManager::onDestroy() {
    if (instance_ == this)
        instance_ = nullptr;
}

px::Object* ClassEffectManager::startBurst(px::Object* particle, px::Object* parent,
                                           bool isNeedClone) {
    if (!particle)
        return nullptr;
    px::Object* played = particle;
    if (isNeedClone) {
        px::Object* under = parent ? parent : (instance_ ? instance_->object() : nullptr);
        played = particle->world().clone(particle, under);
        if (!played)
            return nullptr;
        if (auto* system = played->getBehaviour<px::ParticleSystem>())
            system->stopAction = px::ParticleStopAction::Destroy;
    } else {
        if (auto* system = particle->getBehaviour<px::ParticleSystem>()) {
            system->stopAction = px::ParticleStopAction::Disable;
            system->stopAndClear();
        }
        // Switched off and on again so that it starts afresh.
        particle->setActive(false);
    }
    return played;
}

px::ParticleSystem* ClassEffectManager::PlayEffect(px::Object* particle, bool isNeedClone) {
    return PlayEffect(particle, nullptr, isNeedClone);
}

px::ParticleSystem* ClassEffectManager::PlayEffect(px::Object* particle, px::Object* parent,
                                                   bool isNeedClone) {
    px::Object* played = startBurst(particle, parent, isNeedClone);
    if (!played)
        return nullptr;
    played->setActive(true);
    auto* system = played->getBehaviour<px::ParticleSystem>();
    if (system)
        system->play();
    return system;
}

px::ParticleSystem* ClassEffectManager::PlayEffect(px::Object* particle, px::Object* parent,
                                                   const glm::vec3& localPos, bool isNeedClone) {
    px::ParticleSystem* system = PlayEffect(particle, parent, isNeedClone);
    if (system)
        system->object()->setLocalPosition(localPos);
    return system;
}

px::ParticleSystem* ClassEffectManager::PlayEffect(px::Object* particle, px::Object* parent,
                                                   const glm::vec3& localPos,
                                                   const glm::quat& localRotation,
                                                   bool isNeedClone) {
    px::ParticleSystem* system = PlayEffect(particle, parent, localPos, isNeedClone);
    if (system)
        system->object()->setLocalRotation(localRotation);
    return system;
}

px::ParticleSystem* ClassEffectManager::PlayEffect(px::Object* particle, px::Object* parent,
                                                   const glm::vec3& localPos,
                                                   const glm::quat& localRotation,
                                                   const glm::vec3& localScale, bool isNeedClone) {
    px::ParticleSystem* system = PlayEffect(particle, parent, localPos, localRotation, isNeedClone);
    if (system)
        system->object()->setLocalScale(localScale);
    return system;
}

px::ParticleSystem* ClassEffectManager::Play(px::Object* particle, px::Object* parent,
                                             const glm::vec3& localPos) {
    return PlayEffect(particle, parent, localPos, true);
}

px::Object* ClassEffectManager::Play(px::Object* effect, const glm::vec3& pos, bool isNeedClone) {
    if (!effect)
        return nullptr;
    px::Object* played = effect;
    if (isNeedClone) {
        played = world().clone(effect, effect->parent());
        if (!played)
            return nullptr;
        if (auto* system = played->getBehaviour<px::ParticleSystem>())
            system->stopAction = px::ParticleStopAction::Destroy;
    } else {
        effect->setActive(false);  // restarts from the beginning when shown again
    }
    played->setPosition(pos);
    played->setActive(true);
    if (auto* system = played->getBehaviour<px::ParticleSystem>())
        system->play();
    else
        played->sendMessage("play");
    return played;
}

px::Object* ClassEffectManager::PlayAnim(px::Object* effect, px::Object* parent,
                                         const glm::vec3& localPos) {
    if (!effect)
        return nullptr;
    px::Object* copy = effect->world().clone(effect, parent);
    if (!copy)
        return nullptr;
    copy->setLocalPosition(localPos);
    copy->setActive(true);
    return copy;
}

px::Object* ClassEffectManager::PlayAnim(px::Object* effect, px::Object* parent,
                                         const glm::vec3& localPos,
                                         const glm::vec3& localRotation) {
    px::Object* copy = PlayAnim(effect, parent, localPos);
    if (copy)
        copy->setLocalEulerAngles(localRotation);
    return copy;
}

px::Object* ClassEffectManager::PlayAnim(px::Object* effect, px::Object* parent,
                                         const glm::vec3& localPos, const glm::vec3& localRotation,
                                         const glm::vec3& localScale) {
    px::Object* copy = PlayAnim(effect, parent, localPos, localRotation);
    if (copy)
        copy->setLocalScale(localScale);
    return copy;
}
