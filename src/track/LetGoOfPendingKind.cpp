/*
 * Logs a warning under the pipe's class name and has the hero's tap controller open the hands;
 * pipe must not be null.
 */
#include "track/LetGoOfPendingKind.h"

#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/scene/Log.h"
#include "track/ClassTruba.h"

void letGoOfPendingKind(ClassTruba* pipe, ClassHeroGameAnimations* hero) {
    px::logWarning(pipe->className(), "triggerHeroEnter", "problem", "no hit action yet");
    if (hero)
        if (ClassTapController* tap = hero->tapController.get())
            tap->startOpenHands();
}
