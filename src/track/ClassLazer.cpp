#include "track/ClassLazer.h"

#include "track/LetGoOfPendingKind.h"

PX_REGISTER(ClassLazer) {}

void ClassLazer::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    letGoOfPendingKind(this, hero);
}
