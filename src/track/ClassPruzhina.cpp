/*
 * Marks the pipe as safe once the base start has run, and hands the pipe to the hero's spring
 * action when he grabs it.
 */
#include "track/ClassPruzhina.h"

#include "hero/ClassHeroGameAnimations.h"
#include "track/ClassActionHitPruzhina.h"

PX_REGISTER(ClassPruzhina) {}

void ClassPruzhina::start() {
    Super::start();
    isSafeTruba = true;
}

void ClassPruzhina::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    if (hero)
        if (ClassActionHitPruzhina* action = hero->actionHitPruzhina.get())
            action->startAction(this);
}
