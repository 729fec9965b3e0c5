/*
 * Holds the hero on a pipe and throws him off once the finger lifts. startAction announces the hit
 * and schedules timeForJump, which starts a routine that watches the finger and ends in jump. jump
 * frees the hero from the pipe, saves the safe position where the place allows it, pushes him and
 * ends the action. The steps are virtual, so other grabs keep this sequence and replace single
 * parts of it.
 */
#include "track/ClassActionHitBeton.h"

#include "camera/ClassEffectManager.h"
#include "core/ClassEventsName.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "track/ClassActionHitLazer.h"
#include "track/ClassActionHitPila.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassActionHitSteklo.h"
#include "track/ClassActionHitVertolet.h"
#include "track/ClassBeton.h"

PX_REGISTER(ClassActionHitBeton) {
    PX_FIELD(tapPause);
    PX_FIELD(rukaR);
    PX_FIELD(currentTruba);
    PX_FIELD(heroParent);
    // startAction names this operation as a string in invoke, so the two must match.
    PX_OP(timeForJump);
}

void ClassActionHitBeton::startAction(ClassTruba* e) {
    Super::startAction(e);
    // Drops the timer and the finger watch of an earlier grab, which could otherwise throw the
    // hero off the new pipe before its own pause is over.
    cancelInvoke();
    stopWaitMouseUpForJump();
    hit_event();
    if (px::Object* hand = rukaR.get())
        if (ClassEffectManager* effects = ClassEffectManager::GetI())
            effects->Play(effects->electricalSparks.get(), hand->position(), true);
    currentTruba = e;
    ClassHeroGameAnimations* h = getHero();
    if (e && e->isMoveMode && h) {
        // Remembered before setParent replaces it; jump gives the hero back to this parent.
        heroParent = h->object()->parent();
        h->object()->setParent(e->object(), true);  // the held hero rides with the pipe
    }
    invoke("timeForJump", tapPause);
}

void ClassActionHitBeton::hit_event() {
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_HIT_BETON, this);
}

void ClassActionHitBeton::timeForJump() {
    stopWaitMouseUpForJump();
    corWaitMouseUpForJump = startRoutine(waitMouseUpForJump());
}

px::Routine ClassActionHitBeton::waitMouseUpForJump() {
    // Checked at once (when the tap pause is over) and then once every fixed step. A push added
    // between steps acts over the next one, so the throw is the same either way.
    for (;;) {
        ClassHeroGameAnimations* h = getHero();
        ClassTapController* tap = h ? h->tapController.get() : nullptr;
        // A missing hero or tap controller counts as a lifted finger, so the loop cannot wait for
        // ever.
        if (!tap || !tap->isMouseDown)
            break;
        co_await px::nextFixedStep();
    }
    // The routine is about to end by itself; with the id left set, a later stopWaitMouseUpForJump
    // would try to stop a routine that is already over.
    corWaitMouseUpForJump = 0;
    jump();
}

void ClassActionHitBeton::stopWaitMouseUpForJump() {
    if (corWaitMouseUpForJump)
        stopRoutine(corWaitMouseUpForJump);
    corWaitMouseUpForJump = 0;
}

void ClassActionHitBeton::jump() {
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    // Once his death is decided he is not thrown: he stays on the pipe and no safe position is
    // saved.
    if (ClassDiedController* died = h->diedController.get(); died && died->isWillDie)
        return;
    ClassSound::InitAndPlay("shot", 0.1f, true, false, 0);
    ClassTruba* pipe = currentTruba.get();
    if (pipe && pipe->isMoveMode)
        h->object()->setParent(heroParent.get(), true);
    if (ClassTapController* tap = h->tapController.get())
        tap->openHandsHappened();
    if (pipe)
        pipe->heroLeave();
    // Must come before addImpuls, which clears isInPila: saveSafePosition reads that flag to
    // refuse the place.
    saveSafePosition();
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    bool down = manager && manager->isModeMoveToDown;
    ClassActionHitVertolet* vertolet = h->actionHitVertolet.get();
    bool carried = vertolet && vertolet->isActivate;
    // While he is moving down or carried, the hands only open. addImpuls is skipped, so isInPila
    // and isLockJump keep their values.
    if (!down && !carried) {
        h->playAnimate(std::string("JumpHends"));
        // A force acts over one fixed step, so the push depends on the step length: 1600 over a
        // step of 0.02 seconds adds 32 of momentum.
        addImpuls(kReleaseForce);
    } else {
        h->playAnimate(std::string("OpenHands"));
    }
    stopActionAndContinue();
}

void ClassActionHitBeton::addImpuls(float imp) {
    ClassHeroGameAnimations* h = getHero();
    if (!h)
        return;
    ClassTapController* tap = h->tapController.get();
    // isLockJump is set below, so a second call adds no force until something clears the flag.
    if (tap && !tap->isLockJump)
        if (px::Rigidbody* body = h->body.get())
            body->addRelativeForce({0.0f, imp, 0.0f}, px::ForceMode::Force);
    if (ClassActionHitPila* pila = h->actionHitPila.get())
        pila->isInPila = false;
    if (tap)
        tap->isLockJump = true;
}

void ClassActionHitBeton::saveSafePosition() {
    ClassHeroGameAnimations* h = getHero();
    // The run-time type, so this one method can leave out derived actions such as the laser grab
    // without an override in each.
    const px::TypeInfo* t = type();
    if (t->isA(ClassActionHitLazer::staticType()))
        return;
    if (h)
        if (ClassActionHitPila* pila = h->actionHitPila.get(); pila && pila->isInPila)
            return;
    if (t->isA(ClassActionHitSteklo::staticType()) || t->isA(ClassActionHitRed::staticType()))
        return;
    // A ClassBeton pipe in move mode does not stay put, so a position saved on it would not hold.
    ClassTruba* pipe = hitObject.get();
    if (pipe && pipe->type()->isA(ClassBeton::staticType()) && pipe->isMoveMode)
        return;
    if (ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager)
        manager->saveSafePosition();
}
