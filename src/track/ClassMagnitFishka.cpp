/*
 * Keeps a shared list of magnets so that they can be hidden or shown together. A magnet joins in
 * start and leaves in onDestroy; hiding it does not take it off the list, which is how it can be
 * shown again.
 */
#include "track/ClassMagnitFishka.h"

#include <algorithm>

#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "track/ClassActionHitMagnit.h"

std::vector<px::Handle<ClassMagnitFishka>> ClassMagnitFishka::ArrMagnits;

PX_REGISTER(ClassMagnitFishka) {}

void ClassMagnitFishka::start() {
    Super::start();
    // Handles whose magnet is gone are dropped before the new one is added.
    std::erase_if(ArrMagnits, [](const px::Handle<ClassMagnitFishka>& h) { return !h.get(); });
    ArrMagnits.push_back(this);
}

void ClassMagnitFishka::onDestroy() {
    std::erase_if(ArrMagnits, [this](const px::Handle<ClassMagnitFishka>& h) {
        return !h.get() || h.get() == this;
    });
    Super::onDestroy();
}

void ClassMagnitFishka::heroTouched(ClassHeroGameAnimations* hero, px::Object* who) {
    Super::heroTouched(hero, who);
    if (hero)
        if (ClassActionHitMagnit* action = hero->actionHitMagnit.get())
            action->startAction();
    // This hides the touched magnet too, and happens even when hero is null.
    SetAllActiveDeactive(false);
}

void ClassMagnitFishka::SetAllActiveDeactive(bool isActive) {
    // The loop runs over a copy, so the list may change while objects are being switched.
    for (const px::Handle<ClassMagnitFishka>& h : std::vector(ArrMagnits))
        if (ClassMagnitFishka* magnet = h.get())
            magnet->object()->setActive(isActive);
}

// Only the direct parent's own active flag is checked; magnets on a shown pipe, or with no parent,
// stay as they are.
void ClassMagnitFishka::SetAllActiveInDeactiveTrubs() {
    for (const px::Handle<ClassMagnitFishka>& h : std::vector(ArrMagnits))
        if (ClassMagnitFishka* magnet = h.get())
            if (px::Object* pipe = magnet->object()->parent(); pipe && !pipe->activeSelf())
                magnet->object()->setActive(true);
}
