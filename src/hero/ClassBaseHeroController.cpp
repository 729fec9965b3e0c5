/*
 * Gives hero-side behaviours a shared way to their hero and his death controller. The two death
 * calls look the hero up through getHero and pass the work on.
 */
#include "hero/ClassBaseHeroController.h"

#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassBaseHeroController) {
    PX_FIELD(hero);
}

void ClassBaseHeroController::start() {
    Super::start();
    if (!hero)
        hero = object()->getBehaviourInParent<ClassHeroGameAnimations>();
}

// The lookup repeats on each call while the handle is empty, so the result can still be null and
// callers must test it.
ClassHeroGameAnimations* ClassBaseHeroController::getHero() {
    if (!hero)
        hero = object()->getBehaviourInParent<ClassHeroGameAnimations>();
    return hero.get();
}

// Without a hero or his death controller nothing happens, and the cause is not recorded either.
void ClassBaseHeroController::heroWillFail(const std::string& cause) {
    ClassHeroGameAnimations* h = getHero();
    if (ClassDiedController* died = h ? h->diedController.get() : nullptr)
        died->willFailOf(cause);
}

void ClassBaseHeroController::breakHeroAtReach(float addImp) {
    ClassHeroGameAnimations* h = getHero();
    if (ClassDiedController* died = h ? h->diedController.get() : nullptr)
        died->breakAllHeroAtReach(addImp);
}
