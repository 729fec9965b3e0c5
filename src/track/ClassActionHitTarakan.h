#pragma once
#include "track/ClassBaseActionFromFishka.h"

class ClassTarakan;

// The cockroach action: a cockroach killed in this grab makes a red or laser pipe grabbed with it
// safe. The flag lasts one fixed step (and the tap control clears it at tap up and when the hands
// open).
class ClassActionHitTarakan : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitTarakan, ClassBaseActionFromFishka)
public:
    bool isHitTarakan = false;

    void startAction(ClassTarakan* tarakan);

private:
    px::Routine clearAfterStep();
    px::RoutineId clearRoutine_ = 0;
};
