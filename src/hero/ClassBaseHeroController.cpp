#include "hero/ClassBaseHeroController.h"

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

ClassHeroGameAnimations* ClassBaseHeroController::getHero() {
    if (!hero)
        hero = object()->getBehaviourInParent<ClassHeroGameAnimations>();
    return hero.get();
}
