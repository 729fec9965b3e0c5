#include "track/ClassActionHitTarakan.h"

PX_REGISTER(ClassActionHitTarakan) {
    PX_FIELD(isHitTarakan);
}

void ClassActionHitTarakan::startAction(ClassTarakan*) {
    isHitTarakan = true;
    // A second kill in the same step keeps the flag for one whole step from now.
    if (clearRoutine_)
        stopRoutine(clearRoutine_);
    clearRoutine_ = startRoutine(clearAfterStep());
}

px::Routine ClassActionHitTarakan::clearAfterStep() {
    co_await px::nextFixedStep();
    isHitTarakan = false;
    clearRoutine_ = 0;
}
