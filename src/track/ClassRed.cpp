#include "track/ClassRed.h"

#include "track/LetGoOfPendingKind.h"

PX_REGISTER(ClassRed) {}

void ClassRed::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    letGoOfPendingKind(this, hero);
}
