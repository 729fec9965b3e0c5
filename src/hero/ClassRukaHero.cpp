/*
 * Breaks the hero's forearm off as a physics body and switches the arm's two spark effects.
 * breakFromPila() moves the forearm under a separate root object, pushes and spins it, and hands
 * its removal to ClassPartHero.
 */
#include "hero/ClassRukaHero.h"

#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassRukaHero) {
    PX_FIELD(kist);
    PX_FIELD(rukaDown);
    PX_FIELD(sparksEffect);
}

void ClassRukaHero::breakFromPila() {
    px::Object* forearm = rukaDown.get();
    if (!forearm)
        return;
    px::World& w = world();
    // An existing root is reused, so several breaks collect under one object.
    px::Object* shards = w.findRoot("heroOsk");
    if (!shards)
        shards = w.createObject("heroOsk");
    auto* body = forearm->getBehaviour<px::Rigidbody>();
    if (!body)
        body = forearm->addBehaviour<px::Rigidbody>();
    forearm->setParent(shards, true);
    body->addRelativeForce({-200.0f, 0.0f, 0.0f}, px::ForceMode::Force);
    body->addRelativeTorque({0.0f, 0.0f, 100.0f}, px::ForceMode::Force);
    // From here ClassPartHero::fixedUpdate() may destroy the forearm; the flag is off by default,
    // so an attached one is not removed for its distance.
    if (auto* part = forearm->getBehaviour<ClassPartHero>())
        part->isTestDisnance = true;
}

void ClassRukaHero::setSparksEffectFromRed(bool isActivate) {
    px::ParticleSystem* sparks = sparksEffect.get();
    if (!sparks)
        return;
    if (isActivate)
        sparks->play();
    else
        sparks->stop();
}

void ClassRukaHero::setSparksEffectFromWhite(bool isActivate) {
    px::Object* hand = kist.get();
    if (!hand)
        return;
    if (px::Object* white = hand->findChild("SparksEffectWhite"))
        white->setActive(isActivate);
}
