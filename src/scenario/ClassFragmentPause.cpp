#include "scenario/ClassFragmentPause.h"

#include "platform/scene/Routine.h"

PX_REGISTER(ClassFragmentPause) {
    PX_FIELD(framePause);
}

void ClassFragmentPause::activate(ClassHeroGameAnimations* newHero) {
    isOverplayed_ = false;
    isPausing_ = false;
    ClassBaseLevelFragment::activate(newHero);
    if (message)
        showHint();
    else
        startPause();
}

void ClassFragmentPause::hintClosed() {
    ClassBaseLevelFragment::hintClosed();
    startPause();
}

// The pause counts from 1 while below framePause, one fixed step a count; 1 or less is none.
void ClassFragmentPause::startPause() {
    if (isOverplayed_ || isPausing_)
        return;
    if (!(1.0f < framePause)) {
        overplay();
        return;
    }
    isPausing_ = true;
    startRoutine(pause());
}

px::Routine ClassFragmentPause::pause() {
    for (float counter = 1.0f; counter < framePause; counter += 1.0f) {
        co_await px::nextFixedStep();
        if (isOverplayed_)
            co_return;
    }
    overplay();
}

// A message closed with isOverplayOnlyOnCloseHint ends the fragment; the pause after it must
// not end it a second time.
void ClassFragmentPause::overplay() {
    if (isOverplayed_)
        return;
    isOverplayed_ = true;
    ClassBaseLevelFragment::overplay();
}
