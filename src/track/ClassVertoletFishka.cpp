/*
 * Starts the hero's helicopter ride when touched and keeps the helicopter items hidden while it
 * lasts. Two overrides guard the ways of showing an item, and both ask IsHeroCarried, which reads
 * the state of the ride from the hero. Live items also register in the shared ArrVertolets between
 * start and onDestroy.
 */
#include "track/ClassVertoletFishka.h"

#include <algorithm>

#include "generation/ClassCreatorFishkasRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "track/ClassActionHitVertolet.h"

std::vector<px::Handle<ClassVertoletFishka>> ClassVertoletFishka::ArrVertolets;

PX_REGISTER(ClassVertoletFishka) {}

bool ClassVertoletFishka::IsHeroCarried() {
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    ClassHeroGameAnimations* h = manager ? manager->hero.get() : nullptr;
    // A missing manager, hero or ride action counts as not carried, so items may then show.
    ClassActionHitVertolet* ride = h ? h->actionHitVertolet.get() : nullptr;
    return ride && ride->isActivate;
}

void ClassVertoletFishka::start() {
    Super::start();
    // Handles whose items are gone are dropped before this one is added, so the shared list does
    // not keep growing.
    std::erase_if(ArrVertolets, [](const px::Handle<ClassVertoletFishka>& h) { return !h.get(); });
    ArrVertolets.push_back(this);
}

void ClassVertoletFishka::onDestroy() {
    std::erase_if(ArrVertolets, [this](const px::Handle<ClassVertoletFishka>& h) {
        return !h.get() || h.get() == this;
    });
    Super::onDestroy();
}

void ClassVertoletFishka::heroTouched(ClassHeroGameAnimations* hero, px::Object* who) {
    Super::heroTouched(hero, who);
    if (hero)
        if (ClassActionHitVertolet* action = hero->actionHitVertolet.get())
            action->startAction();
    ClassCreatorFishkasRnd::SetAllActiveOrDeactive<ClassVertoletFishka>(false);
    // Not on a track of the level column (a test, a sandbox): this one goes all the same.
    object()->setActive(false);
}

bool ClassVertoletFishka::getIsIgnorActiveDeactiveFishka(bool isNeedActive) {
    // Only showing is ignored during a ride; a call to hide still reaches the base class, so
    // heroTouched can hide the items.
    if (isNeedActive && IsHeroCarried())
        return true;
    return Super::getIsIgnorActiveDeactiveFishka(isNeedActive);
}

void ClassVertoletFishka::setActiveFishkaOnChangedCoursMove(bool isActive) {
    if (isActive && IsHeroCarried())
        return;
    Super::setActiveFishkaOnChangedCoursMove(isActive);
}
