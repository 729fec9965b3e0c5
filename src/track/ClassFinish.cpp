/*
 * Marks the pipe as safe in start() and, when a hero enters its trigger, hands the pipe to his
 * actionHitFinish action.
 */
#include "track/ClassFinish.h"

#include "hero/ClassHeroGameAnimations.h"
#include "track/ClassActionHitFinish.h"

PX_REGISTER(ClassFinish) {}

void ClassFinish::start() {
    Super::start();
    isSafeTruba = true;
}

void ClassFinish::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    if (hero)
        if (ClassActionHitFinish* action = hero->actionHitFinish.get())
            action->startAction(this);
}
