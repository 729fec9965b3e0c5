#include "track/ClassBeton.h"

#include "core/ClassBaseAnimation.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"
#include "track/ClassActionHitBeton.h"

PX_REGISTER(ClassBeton) {
    PX_FIELD(yDownLimitMove);
    PX_FIELD(yUpLimitMove);
    PX_FIELD(speedMove);
    PX_FIELD(coursMove);
}

void ClassBeton::awake() {
    Super::awake();
    startScale = object()->localScale();
}

void ClassBeton::start() {
    Super::start();
    isSafeTruba = true;
}

void ClassBeton::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    if (!hero)
        return;
    if (ClassActionHitBeton* action = hero->actionHitBeton.get())
        action->startAction(this);
    if (px::Object* flash = hero->effectTouch.get())
        if (auto* effect = flash->getBehaviour<ClassBaseAnimation>())
            effect->playAnimate(std::string("effectTouch"));
}
