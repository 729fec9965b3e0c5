/*
 * Passes a flame particle's hit on to the hero's flame action. Each hit is filtered in turn: the
 * fire must be burning or just out, a shield absorbs the hit, and only then is the hero looked for
 * among the struck object and its parents.
 */
#include "track/ClassFrames.h"

#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassHeroShitFire.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "track/ClassActionHitFrame.h"
#include "track/ClassFire.h"

PX_REGISTER(ClassFrames) {
    PX_FIELD(part);
    PX_FIELD(collisionEvents);
    PX_FIELD(fire);
}

void ClassFrames::awake() {
    Super::awake();
    if (!part)
        part = object()->getBehaviour<px::ParticleSystem>();
    if (!fire)
        fire = object()->getBehaviourInParent<ClassFire>();
}

void ClassFrames::onParticleCollision(px::Object& other) {
    ClassFire* f = fire.get();
    if (!f)
        return;
    // Both conditions must hold to drop the hit, so a fire that is out still burns while
    // timeNoFlame equals kFlameAfterglowSteps and stops counting one step above it.
    if (!f->isPlayingFire && f->timeNoFlame > ClassFire::kFlameAfterglowSteps)
        return;
    // The fire shield round the hero takes the flame instead of him.
    if (auto* shield = other.getBehaviour<ClassHeroShitFire>()) {
        shield->effectAction();
        return;
    }
    auto* hero = other.getBehaviourInParent<ClassHeroGameAnimations>();
    if (!hero)
        return;
    if (ClassActionHitFrame* action = hero->actionHitFrame.get())
        action->startAction(f);
}
