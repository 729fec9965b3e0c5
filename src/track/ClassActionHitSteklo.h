#pragma once
#include "track/ClassActionHitBeton.h"

class ClassSteklo;

// The glass grab: held and released like concrete, but the glass shatters the moment the hero
// leaves it, and the place he leaves from is not safe.
class ClassActionHitSteklo : public ClassActionHitBeton {
    PX_BEHAVIOUR(ClassActionHitSteklo, ClassActionHitBeton)
public:
    px::Handle<ClassSteklo> trubaSteklo;

    void startAction(ClassTruba* e) override;
    void hit_event() override;
    void stopActionAndContinue() override;
};
