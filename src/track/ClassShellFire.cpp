/*
 * Keeps a static list of handles to the fire-shield items that have started, so that taking one
 * can hide them all and other code can show them again. An item adds itself in start, checks a few
 * fixed steps later whether the hero already wears the shield, and leaves the list in onDestroy.
 */
#include "track/ClassShellFire.h"

#include <algorithm>

#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "track/ClassActionProtectorFire.h"

std::vector<px::Handle<ClassShellFire>> ClassShellFire::ArrProtectors;

PX_REGISTER(ClassShellFire) {}

void ClassShellFire::start() {
    Super::start();
    // Handles whose item is gone are dropped before the new one is added, so dead entries do not
    // pile up.
    std::erase_if(ArrProtectors, [](const px::Handle<ClassShellFire>& h) { return !h.get(); });
    ArrProtectors.push_back(this);
    startRoutine(hideIfWorn());
}

px::Routine ClassShellFire::hideIfWorn() {
    for (int i = 0; i < kStepsBeforeSelfTest; ++i)
        co_await px::nextFixedStep();
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    ClassHeroGameAnimations* h = manager ? manager->hero.get() : nullptr;
    ClassActionProtectorFire* fire = h ? h->actionHitProtectorFire.get() : nullptr;
    if (fire && fire->isSelected)
        object()->setActive(false);
}

void ClassShellFire::onDestroy() {
    std::erase_if(ArrProtectors, [this](const px::Handle<ClassShellFire>& h) {
        return !h.get() || h.get() == this;
    });
    Super::onDestroy();
}

void ClassShellFire::heroTouched(ClassHeroGameAnimations* hero, px::Object* who) {
    Super::heroTouched(hero, who);
    if (hero)
        if (ClassActionProtectorFire* action = hero->actionHitProtectorFire.get())
            action->setActivate(true);
    SetAllActiveDeactive(false);
}

void ClassShellFire::SetAllActiveDeactive(bool isActive) {
    // The loop walks a copy, so a change to ArrProtectors during setActive cannot invalidate it.
    for (const px::Handle<ClassShellFire>& h : std::vector(ArrProtectors))
        if (ClassShellFire* shell = h.get())
            shell->object()->setActive(isActive);
}

void ClassShellFire::SetAllActiveInDeactiveTrubs() {
    for (const px::Handle<ClassShellFire>& h : std::vector(ArrProtectors))
        if (ClassShellFire* shell = h.get())
            if (shell->object()->parent())
                shell->object()->setActive(true);
}
