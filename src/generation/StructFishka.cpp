/*
 * Paces one item kind by steps: a drawn step count sets when the next item is due, and an optional
 * quota retires the kind.
 */
#include "generation/StructFishka.h"

#include "generation/GenerationRandom.h"

// The counters are the placer's own bookkeeping, not settings.
PX_REGISTER_STRUCT(StructFishka) {
    PX_FIELD(fishka);
    PX_FIELD(isDeactivate);
    PX_FIELD(isCreateOnLastTruba);
    PX_FIELD(isHideOnMoveUp);
    PX_FIELD(isHideOnMoveDown);
    PX_FIELD(countNeed);
    PX_FIELD(minMaxStartStep);
    PX_FIELD(minMaxStep);
    PX_FIELD(minTrubaSize);
}

void StructFishka::calculateStartStep() {
    counterStep = 0;
    const bool hasStartRange = minMaxStartStep.x != 0.0f || minMaxStartStep.y != 0.0f;
    nextStep = GenerationRandom::drawWhole(hasStartRange ? minMaxStartStep : minMaxStep);
}

// With countNeed 3 the third call sets isDeactivate, and isDueOnStepScheme then answers false
// whatever the counter says.
void StructFishka::create() {
    counterStep = 0;
    nextStep = GenerationRandom::drawWhole(minMaxStep);
    if (countNeed > 0) {
        ++countCreated;
        if (countCreated == countNeed)
            isDeactivate = true;
    }
}
