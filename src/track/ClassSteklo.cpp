#include "track/ClassSteklo.h"

#include "track/LetGoOfPendingKind.h"

PX_REGISTER(ClassSteklo) {
    PX_FIELD(kStekloTarakanSpeed);
    PX_FIELD(isBreaked);
}

void ClassSteklo::start() {
    Super::start();
    isSafeTruba = true;
}

void ClassSteklo::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    letGoOfPendingKind(this, hero);
}
