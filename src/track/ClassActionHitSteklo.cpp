/*
 * Remembers the glass pipe during a grab and breaks it once the base class has released the hero.
 */
#include "track/ClassActionHitSteklo.h"

#include "track/ClassSteklo.h"

PX_REGISTER(ClassActionHitSteklo) {}

void ClassActionHitSteklo::startAction(ClassTruba* e) {
    tapPause = 0.2f;
    Super::startAction(e);
    trubaSteklo = dynamic_cast<ClassSteklo*>(e);
}

void ClassActionHitSteklo::hit_event() {}

void ClassActionHitSteklo::stopActionAndContinue() {
    Super::stopActionAndContinue();
    ClassSteklo* glass = trubaSteklo.get();
    // Emptied before startBreak, so a repeated release finds nothing to break.
    trubaSteklo = nullptr;
    if (glass)
        glass->startBreak();
}
