#pragma once
#include "track/ClassBaseActionFromFishka.h"

class ClassHandProtector;

// The hand shield: while it is on, every hazard asks it first and it takes the hit. A hit makes
// it blink for at least kFlashSteps fixed steps and it goes off once the hands are open; hits
// during the blink are taken too. Two dangerous red touches count as one hit: the first only
// scorches the pieces.
class ClassActionProtector : public ClassBaseActionFromFishka {
    PX_BEHAVIOUR(ClassActionProtector, ClassBaseActionFromFishka)
public:
    static constexpr int kFlashSteps = 30;
    static constexpr int kBlinkEvery = 3;

    px::Handle<ClassHandProtector> leftProtector;
    px::Handle<ClassHandProtector> rightProtector;
    bool isSelected = false;
    int speedFlash = 4;
    int timeFlash = 0;
    bool isStartFlash = false;
    int countTouchRed = 0;

    void start() override;
    // A shield item was taken.
    void startAction();
    void setActivate(bool on);
    // A hazard was taken by the shield.
    void qFlashAndStop();
    // A dangerous red touch was taken by the shield.
    void touchRed();
    void actionOver();

private:
    px::Routine flash();
    void setPiecesActive(bool on);
    void setPiecesVisible(bool on);
    void togglePieces();
};
