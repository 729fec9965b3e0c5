/*
 * Paces one pipe kind by steps and supplies its random heights and item steps. calculateStartStep
 * comes first, since it builds the two bags that getRndSize and getRndFisklaStep draw from.
 */
#include "generation/StructTruba.h"

#include "generation/GenerationRandom.h"

PX_REGISTER_STRUCT(StructTruba) {
    PX_FIELD(truba);
    PX_FIELD(isFatalType);
    PX_FIELD(isAllowAddFishka);
    PX_FIELD(isDeactivate);
    PX_FIELD(countNeed);
    PX_FIELD(minMaxStartStep);
    PX_FIELD(minMaxStep);
    PX_FIELD(minMaxSize);
    PX_FIELD(stepsForFishkas);
}

void StructTruba::calculateStartStep() {
    counterStep = 0;
    const bool hasStartRange = minMaxStartStep.x != 0.0f || minMaxStartStep.y != 0.0f;
    nextStep = GenerationRandom::drawWhole(hasStartRange ? minMaxStartStep : minMaxStep);
    controllRandomSize = ClassControllRandomRange(minMaxSize, truba.path + " size");
    controllRandomFishkaStep =
        ClassControllRandomRange(stepsForFishkas, truba.path + " stepsForFishkas");
}

float StructTruba::getRndSize() {
    return float(controllRandomSize.getRndNum());
}

int StructTruba::getRndFisklaStep() {
    return controllRandomFishkaStep.getRndNum();
}

// The counter starts from the caller's value, not from 0: with counter -2 and a drawn step of 3,
// isDue needs five single increments. A quota of 2 retires the kind on the second call.
void StructTruba::create(float size, int counter) {
    currentSize = size;
    counterStep = counter;
    nextStep = GenerationRandom::drawWhole(minMaxStep);
    if (countNeed > 0) {
        ++countCreated;
        if (countCreated == countNeed)
            isDeactivate = true;
    }
}
