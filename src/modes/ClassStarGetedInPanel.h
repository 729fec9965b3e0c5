#pragma once
#include "core/ClassBaseAnimation.h"

// One star of a row of stars in a panel: shown after a delay with the "getStarInWin" clip, whose
// events mark it shown (with a chime) and start its dance.
class ClassStarGetedInPanel : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassStarGetedInPanel, ClassBaseAnimation)
public:
    using ClassBaseAnimation::playAnimate;

    px::Handle<px::Object> pic;
    bool isShowed = false;
    int coursRotate = -1;  // the way it turns in: -1 or +1, alternating along the row

    void show(float delayStartShow, int cours);
    void clear();
    // Events of the "getStarInWin" clip.
    void starShowed();
    void startDance();

private:
    void playGet();
    px::RoutineId showCall_ = 0;
};
