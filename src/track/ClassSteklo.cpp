#include "track/ClassSteklo.h"

#include "track/LetGoOfPendingKind.h"

PX_REGISTER(ClassSteklo) {}

void ClassSteklo::start() {
    Super::start();
    isSafeTruba = true;
}

void ClassSteklo::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    letGoOfPendingKind(this, hero);
}
