/*
 * Finds the pipe that the hero's closed hands take and passes it, with the items in reach, to the
 * hit controller. startTestTrigger() opens the collecting and stops the hero in the air,
 * onTrigger() then fills a slot per pipe family and the item list, and test() looks at them one
 * frame later. A find goes through grab(), which closes the collecting. Otherwise the hero flies
 * on and waitTriggerEnter() keeps looking until it grabs or stopTestTrigger() ends the search.
 */
#include "hero/ClassTriggerController.h"

#include "core/ClassDelay.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassHeroTrigger.h"
#include "hero/ClassHitController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "track/ClassBeton.h"
#include "track/ClassFinish.h"
#include "track/ClassFishka.h"
#include "track/ClassLazer.h"
#include "track/ClassPruzhina.h"
#include "track/ClassRed.h"
#include "track/ClassRedBlack.h"
#include "track/ClassSteklo.h"

PX_REGISTER(ClassTriggerController) {
    PX_FIELD(heroTrigger);
    PX_FIELD(isNeedTestTrigger);
    PX_FIELD(isTriggeredSomething);
}

void ClassTriggerController::onTrigger(px::Collider& other) {
    // Contacts count only while a search is open, so a pipe brushed with open hands leaves no
    // trace in the slots.
    if (!isNeedTestTrigger)
        return;
    px::Object* o = other.object();
    if (ClassTruba* pipe = ClassTruba::kindOf(*o)) {
        // The first family that matches takes the pipe; other kinds can never be grabbed.
        if (pipe->type()->isA(ClassBeton::staticType()))
            betinHit = pipe;
        else if (pipe->type()->isA(ClassRed::staticType()))
            redHit = pipe;
        else if (pipe->type()->isA(ClassLazer::staticType()))
            lazerHit = pipe;
        else if (pipe->type()->isA(ClassRedBlack::staticType()))
            blackHit = pipe;
        else if (pipe->type()->isA(ClassSteklo::staticType()))
            stekloHit = pipe;
        else if (pipe->type()->isA(ClassPruzhina::staticType()))
            pruzhinaHit = pipe;
        else if (pipe->type()->isA(ClassFinish::staticType()))
            finishHit = pipe;
        return;
    }
    if (auto* item = o->getBehaviour<ClassFishka>())
        arrFishkaInTrigger.push_back(item);
}

ClassTruba* ClassTriggerController::getTrubaInTrigger() const {
    // The order of this list is the order of preference: with a concrete and a finish pipe both in
    // reach, the concrete one is returned. A slot whose pipe was destroyed reads as null and gives
    // way to the next.
    for (const px::Handle<ClassTruba>* slot :
         {&pruzhinaHit, &stekloHit, &betinHit, &blackHit, &redHit, &lazerHit, &finishHit})
        if (ClassTruba* pipe = slot->get())
            return pipe;
    return nullptr;
}

void ClassTriggerController::clearSlots() {
    for (px::Handle<ClassTruba>* slot :
         {&betinHit, &redHit, &lazerHit, &blackHit, &stekloHit, &pruzhinaHit, &finishHit})
        slot->reset();
}

void ClassTriggerController::startTestTrigger() {
    isNeedTestTrigger = true;
    clearSlots();
    // Zeroed first so that a hero without a body does not leave the speed of an earlier test here.
    // The real speed is read before the body turns kinematic.
    flightVelocity = glm::vec3(0.0f);
    if (ClassHeroGameAnimations* h = getHero()) {
        if (px::Rigidbody* b = h->body.get())
            flightVelocity = b->velocity();
        h->setBodyKinematic(true);  // the hero stops in the air while the test runs
    }
    ClassDelay::delayFramesCallBack(this, 1, px::Callback(this, &ClassTriggerController::test));
}

void ClassTriggerController::grab(ClassTruba* pipe) {
    std::vector<px::Handle<ClassFishka>> items;
    // The swap empties the member list before the hit runs, so the next search starts without
    // these items. The pipe itself survives clearSlots() as the argument.
    items.swap(arrFishkaInTrigger);
    clearSlots();
    isNeedTestTrigger = false;
    ClassHeroGameAnimations* h = getHero();
    if (h)
        if (ClassHitController* hit = h->hitController.get())
            hit->testHitObject(pipe, items);
}

void ClassTriggerController::test() {
    ClassTruba* pipe = getTrubaInTrigger();
    isTriggeredSomething = pipe != nullptr;
    if (pipe) {
        grab(pipe);
        return;
    }
    // It flies on with closed hands, as fast as it flew: a body made dynamic starts at rest, and
    // on a tower lying on its side nothing would start him again, out of reach of any pipe.
    if (ClassHeroGameAnimations* h = getHero()) {
        h->setBodyKinematic(false);
        if (px::Rigidbody* b = h->body.get())
            b->setVelocity(flightVelocity);
    }
    startRoutine(waitTriggerEnter());
}

px::Routine ClassTriggerController::waitTriggerEnter() {
    // A pipe found in one fixed step is grabbed in the next: seen in step 5, taken in step 6. The
    // handle turns null if the pipe is destroyed between the two.
    px::Handle<ClassTruba> seen;
    for (;;) {
        co_await px::nextFixedStep();
        if (isTriggeredSomething) {
            ClassTruba* pipe = seen.get();
            if (pipe) {
                if (ClassHeroGameAnimations* h = getHero())
                    h->setBodyKinematic(true);
                grab(pipe);
                co_return;
            }
            // The pipe seen one step ago is gone (destroyed): look again.
        }
        seen = getTrubaInTrigger();
        isTriggeredSomething = seen.get() != nullptr;
    }
}

void ClassTriggerController::stopTestTrigger() {
    isNeedTestTrigger = false;
    // Ends waitTriggerEnter(), which has no exit of its own besides a grab.
    stopAllRoutines();
    clearSlots();
    arrFishkaInTrigger.clear();
    isTriggeredSomething = false;
}
