/*
 * Adds physics and shared references to the idle animation layer, and is itself the base of
 * ClassHeroGameAnimations. Callers set the body up through the methods here, and the physics
 * callbacks bring contacts back in. Code that holds the hero can reach his controllers and hit
 * actions through the public handles, which may be empty and need a test before use.
 */
#pragma once
#include "hero/ClassHeroStaticAnimation.h"
#include "platform/physics/Freeze.h"

namespace px {
// Declarations are enough for the handles and references below; code that calls into one of these
// types must include its header itself.
class Rigidbody;
class BoxCollider;
class Collider;
}  // namespace px
class ClassHeroControlManager;
class ClassTapController;
class ClassDiedController;
class ClassPositionController;
class ClassTriggerController;
class ClassHitController;
class ClassActionHitBeton;
class ClassActionHitPila;
class ClassActionHitTarakan;
class ClassActionHitVertolet;
class ClassActionHitRed;
class ClassActionHitLazer;
class ClassActionHitPruzhina;
class ClassActionHitSteklo;
class ClassActionHitFinish;
class ClassActionHitFire;
class ClassActionHitFrame;
class ClassActionHitBomb;
class ClassActionHitStar;
class ClassActionProtector;
class ClassActionHitMagnit;
class ClassActionProtectorFire;
class ClassRocketController;
class ClassSound;

// The hero's body and hub: the rigid body, the hands' reach ("trigger"), the solid collider, and
// the references to every controller and hit action of the hero.
class ClassHeroTriggerAndColliders : public ClassHeroStaticAnimation {
    PX_BEHAVIOUR(ClassHeroTriggerAndColliders, ClassHeroStaticAnimation)
public:
    // Found in awake() on the hero's own object; the methods that use it do nothing without it.
    px::Handle<px::Rigidbody> body;
    px::Handle<px::BoxCollider> trigger;
    // Stands in for the solid colliders of his parts: activatingColliders() turns it on when they
    // go off. It is not looked up in awake() but comes from the registered field.
    px::Handle<px::Collider> mainCollider;
    // Set by activateStartSettings(); no method of this class clears it.
    bool isActivatedStartSettings = false;
    // The lever contact does not use this handle but the manager's static pointer.
    px::Handle<ClassHeroControlManager> heroManager;

    // Hit actions.
    px::Handle<ClassActionHitBeton> actionHitBeton;
    px::Handle<ClassActionHitPila> actionHitPila;
    px::Handle<ClassActionHitTarakan> actionHitTarakan;
    px::Handle<ClassActionHitVertolet> actionHitVertolet;
    px::Handle<ClassActionHitRed> actionHitRed;
    px::Handle<ClassActionHitLazer> actionHitLazer;
    px::Handle<ClassActionHitPruzhina> actionHitPruzhina;
    px::Handle<ClassActionHitSteklo> actionHitSteklo;
    px::Handle<ClassActionHitFinish> actionHitFinish;
    px::Handle<ClassActionHitFire> actionHitFire;
    px::Handle<ClassActionHitFrame> actionHitFrame;
    px::Handle<ClassActionHitBomb> actionHitBomb;
    px::Handle<ClassActionHitStar> actionHitStar;
    px::Handle<ClassActionProtector> actionHitProtector;
    px::Handle<ClassActionHitMagnit> actionHitMagnit;
    px::Handle<ClassActionProtectorFire> actionHitProtectorFire;
    // Controllers.
    px::Handle<ClassTapController> tapController;
    // Its isWillDie flag decides whether the run report calls him alive.
    px::Handle<ClassDiedController> diedController;
    px::Handle<ClassPositionController> positionController;
    px::Handle<ClassRocketController> rocketController;
    px::Handle<ClassTriggerController> triggerController;
    px::Handle<ClassHitController> hitController;

    // Fetched in awake() and played for both the lever and the ceiling.
    px::Handle<ClassSound> soundMetal;
    // Starts false, so a newly built hero tests collisions again.
    bool isStopTestCollision = false;

    void awake() override;
    void activateStartSettings();
    // The hero hangs still (kinematic) or flies under gravity and forces again.
    void setBodyKinematic(bool kinematic);
    // isActive is meant for the parts' solid colliders; the main collider gets the reverse.
    void activatingColliders(bool isActive, const std::string& whoCall);
    // Replaces the earlier constraints; call it again after he changes track, since the axes come
    // from his parent.
    void setBodyFreezeSettings(px::Freeze f1, px::Freeze f2);
    void destroyMainColliderAndTrigger();

    void onTriggerStay(px::Collider& other) override;
    void onCollisionEnter(const px::Collision& collision) override;
};
