/*
 * Keeps a static list of kits so that they can be shown or hidden together. Each kit adds itself
 * in start() and then hides; a touch starts the hero's actionHitStar action and hides the whole
 * list, and onDestroy() takes the kit out.
 */
#include "track/ClassAptechka.h"

#include <algorithm>

#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "track/ClassActionHitStar.h"

std::vector<px::Handle<ClassAptechka>> ClassAptechka::ArrAptechka;

PX_REGISTER(ClassAptechka) {}

void ClassAptechka::start() {
    Super::start();
    // The list is static and can outlive its kits, so empty handles go before this kit joins.
    std::erase_if(ArrAptechka, [](const px::Handle<ClassAptechka>& h) { return !h.get(); });
    ArrAptechka.push_back(this);
    object()->setActive(false);
}

void ClassAptechka::onDestroy() {
    std::erase_if(ArrAptechka, [this](const px::Handle<ClassAptechka>& h) {
        return !h.get() || h.get() == this;
    });
    Super::onDestroy();
}

void ClassAptechka::heroTouched(ClassHeroGameAnimations* hero, px::Object* who) {
    Super::heroTouched(hero, who);
    if (hero)
        if (ClassActionHitStar* action = hero->actionHitStar.get())
            action->startAction();
    SetAllActiveDeactive(false);
}

void ClassAptechka::SetAllActiveDeactive(bool isActive) {
    // Loops over a copy, so a change to ArrAptechka during setActive() cannot invalidate the
    // iteration.
    for (const px::Handle<ClassAptechka>& h : std::vector(ArrAptechka))
        if (ClassAptechka* kit = h.get())
            kit->object()->setActive(isActive);
}

void ClassAptechka::SetAllActiveInDeactiveTrubs() {
    SetAllActiveDeactive(true);
}
