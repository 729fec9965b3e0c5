#include "track/ClassBaseActionFromFishka.h"

#include "hero/ClassHeroGameAnimations.h"
#include "platform/scene/Object.h"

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
