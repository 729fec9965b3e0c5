#pragma once
#include "track/ClassActionHitBeton.h"

class ClassLazer;

// The laser grab: the hero hangs on the pipe as on concrete, but unless a cockroach was killed
// in the same grab, the hand shield is on or he is immortal, the death is decided at once and
// he breaks apart when the tap pause is over. The beam blasts either way, unless the cockroach
// took it.
class ClassActionHitLazer : public ClassActionHitBeton {
    PX_BEHAVIOUR(ClassActionHitLazer, ClassActionHitBeton)
public:
    px::Handle<ClassLazer> lazerHited;
    bool isSafeTouched = false;
    bool isNoBlast = false;

    void startAction(ClassTruba* e) override;
    void hit_event() override;
    void timeForJump() override;

private:
    bool isProtectorOn() const;
    void protectorFlashAndStop();
};
