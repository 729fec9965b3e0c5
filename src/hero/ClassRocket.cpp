/*
 * Carries one fired rocket from launch to impact. start(launcher) stores the launcher and plays
 * the trail, its child systems and the launch sound; after that the particle collisions drive
 * everything. The first contact point of the accepted collision places both the ceiling break and
 * the explosion.
 */
#include "hero/ClassRocket.h"

#include "camera/ClassEffectManager.h"
#include "core/ClassSound.h"
#include "hero/ClassRocketController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassPotolok.h"

PX_REGISTER(ClassRocket) {
    PX_FIELD(effectRocket);
    PX_FIELD(blast);
    PX_FIELD(rocketWarhead);
}

void ClassRocket::start(ClassRocketController* launcher) {
    soundRocketLaunch = ClassSound::GetSoundObject("rocketLaunch", object(), false);
    controller = launcher;
    if (!effectRocket)
        effectRocket = object()->getBehaviour<px::ParticleSystem>();
    if (px::ParticleSystem* trail = effectRocket.get()) {
        trail->play();
        for (px::ParticleSystem* child : object()->getBehavioursInChildren<px::ParticleSystem>())
            if (child != trail)
                child->play();
    }
    if (ClassSound* s = soundRocketLaunch.get())
        s->play(0.4f, false, false, 0);
}

void ClassRocket::onParticleCollision(px::Object& other) {
    // One rocket, one hit: the warhead goes with the first.
    if (isHit)
        return;
    px::ParticleSystem* trail = effectRocket.get();
    if (!trail)
        return;
    std::vector<px::ParticleCollision> hits = trail->collisionsWith(other);
    if (hits.empty())
        return;
    // Set only once a contact point is known, so a callback without collisions leaves the rocket
    // able to hit later.
    isHit = true;
    const glm::vec3 at = hits.front().point;
    // The search goes up through the parents, so striking a piece of a ceiling counts as striking
    // the ceiling.
    if (auto* ceiling = other.getBehaviourInParent<ClassPotolok>()) {
        ceiling->actionFromHitRocket(at, 0.0f);
        if (ClassRocketController* launcher = controller.get())
            launcher->rocketHitPotolok();
    }
    if (ClassEffectManager* fx = ClassEffectManager::GetI())
        fx->Play(fx->bombExplosionSingle.get(), at, true);
    if (px::Object* warhead = rocketWarhead.get())
        world().destroy(warhead);
    trail->stop();
}
