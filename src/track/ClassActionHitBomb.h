#pragma once
#include "track/ClassBaseActionFromFishka.h"

// The bomb action: one fixed step after a bomb is touched, the hand shield takes it, or the
// hero is frightened, his death is decided and kSecondsToBreak later he is blown apart. One bomb
// death a hero: the action closes once it has killed.
class ClassActionHitBomb : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionHitBomb, ClassBaseActionFromFishka)
public:
    static constexpr float kSecondsToBreak = 0.5f;

    void startAction();
    // The bomb starts the test routine directly.
    void startWaitTest();
    void breakFromBomb();

private:
    px::Routine waitTest();
};
