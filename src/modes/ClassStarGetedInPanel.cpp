/*
 * Plays the entry of one star of a panel row. show schedules playGet, which starts the clip, and
 * the clip's events then reach starShowed and startDance.
 */
#include "modes/ClassStarGetedInPanel.h"

#include "core/ClassDelay.h"
#include "core/ClassSound.h"

PX_REGISTER(ClassStarGetedInPanel) {
    PX_FIELD(pic);
    PX_FIELD(isShowed);
    PX_FIELD(coursRotate);
    PX_OP(starShowed);
    PX_OP(startDance);
}

void ClassStarGetedInPanel::show(float delayStartShow, int cours) {
    coursRotate = cours;
    stopAnimate();
    // A repeated show replaces the one still waiting, so the delay counts from the latest call.
    if (showCall_)
        stopRoutine(showCall_);
    showCall_ = ClassDelay::delaySecondCallBack(this, delayStartShow,
                                                {this, &ClassStarGetedInPanel::playGet});
}

void ClassStarGetedInPanel::playGet() {
    // The wait is over, so a later show or clear has no routine to stop.
    showCall_ = 0;
    playAnimate("getStarInWin");
}

void ClassStarGetedInPanel::starShowed() {
    isShowed = true;
    ClassSound::InitAndPlay("onFinish2", 0.6f, true, false, 0);
}

void ClassStarGetedInPanel::startDance() {
    playAnimate("starDance");
}

void ClassStarGetedInPanel::clear() {
    if (showCall_)
        stopRoutine(showCall_);
    showCall_ = 0;
    isShowed = false;
}
