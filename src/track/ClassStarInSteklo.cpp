/*
 * Holds the star still until its animation has played: start stops the animation, disables the
 * trigger colliders and makes the body kinematic, and onStopAnimation undoes the last two and
 * turns gravity on, so the star can fall and be touched.
 */
#include "track/ClassStarInSteklo.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassStarInSteklo) {
    PX_OP(onStopAnimation);
}

void ClassStarInSteklo::start() {
    Super::start();
    stopAnimate();
    setTrigger(false);
    if (auto* body = getBehaviour<px::Rigidbody>())
        body->setKinematic(true);
}

void ClassStarInSteklo::startAction() {
    playAnimate(1.0f);
}

void ClassStarInSteklo::onStopAnimation() {
    stopAnimate();
    setTrigger(true);
    if (auto* body = getBehaviour<px::Rigidbody>()) {
        body->setKinematic(false);
        body->setUseGravity(true);
    }
}

void ClassStarInSteklo::onTriggerEnter(px::Collider& other) {
    Super::onTriggerEnter(other);
    if (other.object()->tag() == "Player")
        world().destroy(object());
}

void ClassStarInSteklo::setTrigger(bool on) {
    // Solid colliders keep their state; only those marked as triggers are switched.
    for (px::Collider* c : object()->getBehavioursInChildren<px::Collider>(true))
        if (c->isTrigger())
            c->setEnabled(on);
}
