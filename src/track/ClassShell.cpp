/*
 * Taking the item runs the base class's take, starts the hero's protector action if he has one,
 * then switches the item off.
 */
#include "track/ClassShell.h"

#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "track/ClassActionProtector.h"

PX_REGISTER(ClassShell) {}

void ClassShell::heroTouched(ClassHeroGameAnimations* hero, px::Object* who) {
    Super::heroTouched(hero, who);
    if (hero)
        if (ClassActionProtector* action = hero->actionHitProtector.get())
            action->startAction();
    object()->setActive(false);
}
