/*
 * Runs a red pipe from burning to safe. A grab stops the lift and starts the hero's red action;
 * heroLeave sets the lift moving again. startToSafe begins the change and stopAnimSafe completes
 * it, either straight away or as a registered operation once the animation has run.
 */
#include "track/ClassRed.h"

#include "hero/ClassHeroGameAnimations.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassBeton.h"

PX_REGISTER(ClassRed) {
    PX_FIELD(matSafe);
    PX_FIELD(render);
    PX_FIELD(moveBeton);
    PX_FIELD(trubaOverBeton);
    PX_FIELD(isStartSafe);
    PX_FIELD(anim);
    PX_FIELD(isBlack);
    PX_FIELD(removeObjIfSafeMode);
    PX_OP(stopAnimSafe);
}

void ClassRed::awake() {
    Super::awake();
    if (!render)
        render = object()->getBehaviour<px::MeshRenderer>();
    if (!anim)
        anim = object()->getBehaviour<px::Animator>();
}

void ClassRed::start() {
    Super::start();
    // Holds the turn-safe clip still until startToSafe sets its speed to 1.
    if (px::Animator* player = anim.get())
        player->setSpeed(0.0f);
}

void ClassRed::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    if (ClassBeton* lift = moveBeton.get())
        lift->pauseMove();
    if (hero)
        if (ClassActionHitRed* action = hero->actionHitRed.get())
            action->startAction(this);
    if (px::Object* o = removeObjIfSafeMode.get())
        o->setActive(false);
}

void ClassRed::heroLeave() {
    Super::heroLeave();
    if (ClassBeton* lift = moveBeton.get())
        lift->continueMove();
}

void ClassRed::setMoveBeton(ClassTruba* lift) {
    // The cast gives null for a pipe that is not a ClassBeton, and the lift calls are then
    // skipped.
    moveBeton = dynamic_cast<ClassBeton*>(lift);
}

void ClassRed::setRedOverMoveBeton(ClassTruba* partner) {
    trubaOverBeton = partner;
}

void ClassRed::startToSafe() {
    Super::startToSafe();
    if (isTurningSafe_ || isStartSafe)
        return;
    // Set before the partner is called: if the partner points back to this pipe, its call returns
    // at the check above instead of recursing without end.
    isTurningSafe_ = true;
    if (ClassTruba* partner = trubaOverBeton.get())
        partner->startToSafe();
    // Tweens and delayed calls still pending on this pipe are dropped so that they can't alter it
    // during the change.
    px::Tweens::kill(object());
    cancelInvoke();
    removeGradient();
    // Without its animation the pipe takes its safe look at once.
    px::Animator* player = anim.get();
    // The clip plays only if the animator really has its current state.
    if (player && player->hasState(player->currentState()))
        player->setSpeed(1.0f);
    else
        stopAnimSafe();
}

void ClassRed::stopAnimSafe() {
    isStartSafe = true;
    isBlack = true;
    if (px::MeshRenderer* r = render.get())
        r->setMaterial(0, matSafe);
    removeGradient();
    // The animator has no further use once the safe material is on, so only that component is
    // destroyed, not the pipe.
    if (px::Animator* player = anim.get())
        world().destroy(player);
    px::Tweens::kill(object());
    cancelInvoke();
}

void ClassRed::removeGradient() {
    if (px::Object* glow = gradient.get())
        world().destroy(glow);
}
