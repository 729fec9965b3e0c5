#include "hero/ClassHeroControlManager.h"

#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Object.h"
#include "track/ClassActionHitBeton.h"

ClassHeroControlManager* ClassHeroControlManager::HeroControlManager = nullptr;

PX_REGISTER(ClassHeroControlManager) {
    PX_FIELD(hero);
    PX_FIELD(startLevelPosition);
    PX_FIELD(safeLevelPosition);
    PX_FIELD(addToStartY);
    PX_FIELD(isModeMoveToDown);
    PX_OP(winRychagTouched);
}

void ClassHeroControlManager::awake() {
    HeroControlManager = this;
}

void ClassHeroControlManager::onDestroy() {
    if (HeroControlManager == this)
        HeroControlManager = nullptr;
}

void ClassHeroControlManager::saveSafePosition() {
    if (ClassHeroGameAnimations* h = hero.get())
        safeLevelPosition = h->object()->position();
}

void ClassHeroControlManager::saveStartLevelPosition() {
    if (ClassHeroGameAnimations* h = hero.get())
        startLevelPosition = h->object()->position();
}

void ClassHeroControlManager::winRychagTouched() {
    ClassHeroGameAnimations* h = hero.get();
    if (!h)
        return;
    if (ClassTapController* tap = h->tapController.get()) {
        tap->setIsAllowMouseMode(false);
        if (!tap->isHandsClose)
            tap->startCloseHands(false, object(), true);
    }
    h->setBodyKinematic(true);
}

void ClassHeroControlManager::clearWaitMouseUpCorotines() {
    ClassHeroGameAnimations* h = hero.get();
    if (!h)
        return;
    if (ClassActionHitBeton* beton = h->actionHitBeton.get()) {
        beton->stopWaitMouseUpForJump();
        beton->clearAllCorotinesInvokes();
    }
}
