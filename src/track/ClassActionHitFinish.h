#pragma once
#include "track/ClassActionHitBeton.h"

// The finish grab: the concrete grab that announces the finish (HERO_HIT_FINISHTRUBA) instead
// of a concrete hit.
class ClassActionHitFinish : public ClassActionHitBeton {
    PX_BEHAVIOUR(ClassActionHitFinish, ClassActionHitBeton)
public:
    void startAction(ClassTruba* e) override;
    void hit_event() override;
};
