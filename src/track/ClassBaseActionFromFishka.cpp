/*
 * Finds the hero above this object and gives derived actions null-checked access to his shield and
 * death controller. The helpers go through getHero(), which keeps the hero in a handle; with no
 * hero or no controller, heroWillFail() and breakHeroAtReach() do nothing.
 */
#include "track/ClassBaseActionFromFishka.h"

#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "track/ClassActionProtector.h"

PX_REGISTER(ClassBaseActionFromFishka) {
    PX_FIELD(isStartingWas);
    PX_FIELD(isOpen);
    PX_FIELD(hero);
}

void ClassBaseActionFromFishka::start() {
    Super::start();
    isOpen = true;
    hero = object()->getBehaviourInParent<ClassHeroGameAnimations>();
}

ClassHeroGameAnimations* ClassBaseActionFromFishka::getHero() {
    // Looks again whenever the handle is empty, so a failed first search is not final.
    if (!hero)
        hero = object()->getBehaviourInParent<ClassHeroGameAnimations>();
    return hero.get();
}

ClassActionProtector* ClassBaseActionFromFishka::shieldOn() {
    ClassHeroGameAnimations* h = getHero();
    ClassActionProtector* shield = h ? h->actionHitProtector.get() : nullptr;
    return shield && shield->isSelected ? shield : nullptr;
}

bool ClassBaseActionFromFishka::isHeroDying() {
    ClassHeroGameAnimations* h = getHero();
    ClassDiedController* died = h ? h->diedController.get() : nullptr;
    // With no hero or no death controller the answer is true, the same as for a hero whose death
    // is decided.
    return !died || died->isWillDie;
}

void ClassBaseActionFromFishka::heroWillFail(const std::string& cause) {
    ClassHeroGameAnimations* h = getHero();
    if (ClassDiedController* died = h ? h->diedController.get() : nullptr)
        died->willFailOf(cause);
}

void ClassBaseActionFromFishka::breakHeroAtReach(float addImp) {
    ClassHeroGameAnimations* h = getHero();
    if (ClassDiedController* died = h ? h->diedController.get() : nullptr)
        died->breakAllHeroAtReach(addImp);
}
