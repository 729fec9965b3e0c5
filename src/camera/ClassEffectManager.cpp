#include "camera/ClassEffectManager.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

ClassEffectManager* ClassEffectManager::instance_ = nullptr;

PX_REGISTER(ClassEffectManager) {
    PX_FIELD(plasmaExplosion);
    PX_FIELD(electricalSparks);
    PX_FIELD(smoke);
    PX_FIELD(bombExplosionSingle);
    PX_FIELD(smokeYelow);
}

void ClassEffectManager::awake() {
    instance_ = this;
    // The effects in the scene are the originals the copies are made of: they never play.
    for (px::Object* effect :
         {electricalSparks.get(), plasmaExplosion.get(), smoke.get(), bombExplosionSingle.get(),
          smokeYelow.get()})
        if (effect)
            effect->setActive(false);
}

void ClassEffectManager::onDestroy() {
    if (instance_ == this)
        instance_ = nullptr;
}

px::Object* ClassEffectManager::Play(px::Object* effect, const glm::vec3& pos, bool isNeedClone) {
    if (!effect)
        return nullptr;
    px::Object* played = effect;
    if (isNeedClone) {
        played = world().clone(effect, effect->parent());
        if (!played)
            return nullptr;
    } else {
        effect->setActive(false);  // restarts from the beginning when shown again
    }
    played->setPosition(pos);
    played->setActive(true);
    // A particle system on the effect plays when it is enabled; one played as a copy removes
    // itself when its particles stop (its stop action, set in the effect's data).
    played->sendMessage("play");
    return played;
}
