/*
 * Links the flames to a particle system on their own object and to a fire pipe found among its
 * parents, unless these were set beforehand. A particle contact goes on to the pipe check only
 * when it touched a hero.
 */
#include "scenario/ClassFrames.h"

#include "hero/ClassHeroGameAnimations.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "track/ClassFire.h"

PX_REGISTER(ClassFrames) {
    PX_FIELD(part);
    PX_FIELD(fire);
}

void ClassFrames::awake() {
    if (!part)
        part = getBehaviour<px::ParticleSystem>();
    if (!fire)
        fire = object()->getBehaviourInParent<ClassFire>();
}

void ClassFrames::onParticleCollision(px::Object& other) {
    ClassFire* pipe = fire.get();
    // The object touched may be only a part of the hero, so the hero is looked for up through its
    // parents.
    if (!pipe || !other.getBehaviourInParent<ClassHeroGameAnimations>())
        return;
    if (isFireBurning(*pipe))
        startFlameHit(other, *pipe);
}

bool ClassFrames::isFireBurning(const ClassFire&) {
    return false;
}

void ClassFrames::startFlameHit(px::Object&, ClassFire&) {}
