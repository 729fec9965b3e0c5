/*
 * Joins the hero's physics to his controllers. It finds his body and reach box, swaps his one main
 * collider against the solid colliders of his parts, and holds, frees or constrains the body.
 * Trigger contacts are passed on to the trigger controller, while solid contacts are judged here:
 * the roof lever is reported to the control manager and ends further collision tests through
 * isStopTestCollision.
 */
#include "hero/ClassHeroTriggerAndColliders.h"

#include "core/ClassSound.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHitController.h"
#include "hero/ClassPositionController.h"
#include "hero/ClassRocketController.h"
#include "hero/ClassTapController.h"
#include "hero/ClassTriggerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassActionHitBeton.h"
#include "track/ClassActionHitBomb.h"
#include "track/ClassActionHitFinish.h"
#include "track/ClassActionHitFire.h"
#include "track/ClassActionHitFrame.h"
#include "track/ClassActionHitLazer.h"
#include "track/ClassActionHitMagnit.h"
#include "track/ClassActionHitPila.h"
#include "track/ClassActionHitPruzhina.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassActionHitStar.h"
#include "track/ClassActionHitSteklo.h"
#include "track/ClassActionHitTarakan.h"
#include "track/ClassActionHitVertolet.h"
#include "track/ClassActionProtector.h"
#include "track/ClassActionProtectorFire.h"
#include "track/ClassRychag.h"

PX_REGISTER(ClassHeroTriggerAndColliders) {
    PX_FIELD(body);
    PX_FIELD(trigger);
    PX_FIELD(mainCollider);
    PX_FIELD(isActivatedStartSettings);
    PX_FIELD(heroManager);
    PX_FIELD(actionHitBeton);
    PX_FIELD(actionHitPila);
    PX_FIELD(actionHitTarakan);
    PX_FIELD(actionHitVertolet);
    PX_FIELD(actionHitRed);
    PX_FIELD(actionHitLazer);
    PX_FIELD(actionHitPruzhina);
    PX_FIELD(actionHitSteklo);
    PX_FIELD(actionHitFinish);
    PX_FIELD(actionHitFire);
    PX_FIELD(actionHitFrame);
    PX_FIELD(actionHitBomb);
    PX_FIELD(actionHitStar);
    PX_FIELD(actionHitProtector);
    PX_FIELD(actionHitMagnit);
    PX_FIELD(actionHitProtectorFire);
    PX_FIELD(tapController);
    PX_FIELD(diedController);
    PX_FIELD(positionController);
    PX_FIELD(rocketController);
    PX_FIELD(triggerController);
    PX_FIELD(hitController);
    PX_FIELD(isStopTestCollision);
}

void ClassHeroTriggerAndColliders::awake() {
    Super::awake();
    body = getBehaviour<px::Rigidbody>();
    // The registered trigger is replaced only if a child of this name exists; the body is looked
    // up in every case.
    if (px::Object* reach = object()->findChild("trigger"))
        trigger = reach->getBehaviour<px::BoxCollider>();
    soundMetal = ClassSound::GetSoundObject("metal", object(), true);
}

void ClassHeroTriggerAndColliders::activateStartSettings() {
    isActivatedStartSettings = true;
    // Swaps to the main collider alone, the state in which he hangs at a start.
    activatingColliders(false, object()->name());
    if (px::Collider* main = mainCollider.get())
        main->setEnabled(true);
    if (px::Rigidbody* b = body.get()) {
        b->setDrag(0);
        // He stays held until setBodyKinematic(false) is called, whatever gravity or forces act on
        // him.
        b->setKinematic(true);
    }
}

void ClassHeroTriggerAndColliders::setBodyKinematic(bool kinematic) {
    if (px::Rigidbody* b = body.get())
        b->setKinematic(kinematic);
}

void ClassHeroTriggerAndColliders::activatingColliders(bool isActive, const std::string&) {
    for (px::Collider* c : object()->getBehavioursInChildren<px::Collider>())
        if (!c->isTrigger())
            c->setEnabled(isActive);
    // Must come after the loop: if the main collider is among those found there, it was just given
    // the same state as the others and needs the opposite one. With isActive true the parts become
    // solid and the main collider goes off.
    if (px::Collider* main = mainCollider.get())
        main->setEnabled(!isActive);
}

// The frozen axes are the track's (the hero's parent, the track he climbs): a jumper's settings
// say which of the track's own axes hold him, so on a turned tower he keeps to its pipe line as
// on an upright one, whatever side of the pipes gravity pulls him from.
void ClassHeroTriggerAndColliders::setBodyFreezeSettings(px::Freeze f1, px::Freeze f2) {
    px::Rigidbody* b = body.get();
    if (!b)
        return;
    const px::Object* track = object()->parent();
    // Read at the time of the call, so he must already be on his track. Without a parent the
    // identity rotation gives the world's axes. On a track turned 90 degrees about z, freezing x
    // holds him along the world's y.
    const glm::quat axes = track ? track->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    b->setConstraints(px::Freeze::None);
    // Rotation is frozen whatever the caller passes, so f1 and f2 need only name the axes of
    // movement.
    b->setConstraints(f1 | f2 | px::Freeze::Rotation, axes);
}

void ClassHeroTriggerAndColliders::destroyMainColliderAndTrigger() {
    // Only the colliders are destroyed, not the objects that carry them.
    if (px::Collider* main = mainCollider.get())
        world().destroy(main);
    if (px::BoxCollider* reach = trigger.get())
        world().destroy(reach);
}

void ClassHeroTriggerAndColliders::onTriggerStay(px::Collider& other) {
    Super::onTriggerStay(other);
    // Without a trigger controller the contact is dropped.
    if (ClassTriggerController* t = triggerController.get())
        t->onTrigger(other);
}

void ClassHeroTriggerAndColliders::onCollisionEnter(const px::Collision& collision) {
    Super::onCollisionEnter(collision);
    // Once the lever has been touched, later contacts are ignored, ceilings included, so the win
    // is reported once and no more metal sounds come from here.
    if (isStopTestCollision || !collision.object)
        return;
    // The roof lever ends a house level; a ceiling only sounds.
    if (collision.object->getBehaviour<ClassRychag>()) {
        if (ClassSound* s = soundMetal.get())
            s->play(0.5f, false, false, 0);
        // The manager is reached through its static pointer, which is tested because a scene may
        // have none.
        if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
            manager->winRychagTouched();
        // Set even when there is no manager, so the lever sound is not repeated either.
        isStopTestCollision = true;
    } else if (collision.object->tag() == "potolok") {
        if (ClassSound* s = soundMetal.get())
            s->play(0.6f, false, false, 0);
    }
}
