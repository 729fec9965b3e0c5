/*
 * Holds the flash still from start() and replays the animator's current state on request, or calls
 * playAnimate(1.0f) when there is none.
 */
#include "hero/ClassRedFailScreen.h"

PX_REGISTER(ClassRedFailScreen) {
    PX_OP(startRed);
}

void ClassRedFailScreen::start() {
    Super::start();
    stopAnimate();
}

void ClassRedFailScreen::startRed() {
    px::Animator* a = player();
    if (a && !a->currentState().empty())
        playAnimate(a->currentState());
    else
        playAnimate(1.0f);
}
