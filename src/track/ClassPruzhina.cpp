#include "track/ClassPruzhina.h"

#include "track/LetGoOfPendingKind.h"

PX_REGISTER(ClassPruzhina) {}

void ClassPruzhina::start() {
    Super::start();
    isSafeTruba = true;
}

void ClassPruzhina::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    letGoOfPendingKind(this, hero);
}
