/*
 * Fires rockets and drops the bazooka, both by cloning: the hidden rocket child is the template
 * for a shot, and the whole bazooka is the template for the falling copy. The originals stay with
 * the hero, so a shot does not use up the rocket, and the dropped bazooka is just switched off on
 * him.
 */
#include "hero/ClassBasukaInHero.h"

#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassPartHero.h"
#include "hero/ClassRocket.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassBasukaInHero) {
    PX_FIELD(rocket);
}

void ClassBasukaInHero::awake() {
    Super::awake();
    if (!rocket)
        rocket = object()->findChild("Rocket");
    if (px::Object* r = rocket.get())
        r->setActive(false);
}

void ClassBasukaInHero::startShot(ClassRocketController* controller) {
    px::Object* model = rocket.get();
    if (!model)
        return;
    ClassComplexManager* column = ClassComplexManager::ComplexManager;
    ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    px::Object* shot = world().clone(model, nullptr);
    if (!shot)
        return;
    // The copy is made without a parent, so the world pose has to be carried over from the model.
    shot->setPosition(model->position());
    shot->setRotation(model->rotation());
    // The rocket flies in the track's world: it stays where it was fired when the hero moves.
    if (track)
        shot->setParent(track->object(), true);
    // The template was hidden in awake, so the copy is switched on here, once it is in place and
    // before its flight starts.
    shot->setActive(true);
    if (ClassRocket* flight = shot->getBehaviourInChildren<ClassRocket>())
        flight->start(controller);
}

void ClassBasukaInHero::goAway(ClassHeroGameAnimations* hero) {
    // The copy starts under the same parent and is then moved to the root with its world pose
    // kept, so it no longer follows the hero.
    px::Object* dropped = world().clone(object(), object()->parent());
    if (!dropped)
        return;
    dropped->setPosition(object()->position());
    dropped->setRotation(object()->rotation());
    dropped->setParent(nullptr, true);
    // The falling copy must not act as a working bazooka.
    if (auto* own = dropped->getBehaviour<ClassBasukaInHero>())
        own->setEnabled(false);
    if (auto* box = dropped->getBehaviour<px::BoxCollider>())
        box->setEnabled(true);
    auto* part = dropped->getBehaviour<ClassPartHero>();
    if (!part)
        part = dropped->addBehaviour<ClassPartHero>();
    part->isTestDisnance = true;
    auto* body = dropped->getBehaviour<px::Rigidbody>();
    if (!body)
        body = dropped->addBehaviour<px::Rigidbody>();
    // It starts with the hero's own velocity, and the force and torque below come on top of that;
    // without a hero body it gets those two alone.
    if (px::Rigidbody* heroBody = hero ? hero->body.get() : nullptr)
        body->setVelocity(heroBody->velocity());
    body->addForce({0.0f, 0.0f, kAwayForce}, px::ForceMode::Force);
    body->addTorque({kAwayTorque, 0.0f, 0.0f}, px::ForceMode::Force);
    object()->setActive(false);
}
