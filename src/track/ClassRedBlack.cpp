#include "track/ClassRedBlack.h"

#include "track/LetGoOfPendingKind.h"

PX_REGISTER(ClassRedBlack) {}

void ClassRedBlack::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    letGoOfPendingKind(this, hero);
}
