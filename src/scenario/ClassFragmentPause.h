#pragma once

#include "scenario/ClassBaseLevelFragment.h"

// A plain pause of some fixed steps, after the fragment's message when it has one.
class ClassFragmentPause : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(ClassFragmentPause, ClassBaseLevelFragment)
public:
    float framePause = 1.0f;

    void activate(ClassHeroGameAnimations* newHero) override;
    void hintClosed() override;
    void overplay() override;

private:
    void startPause();
    px::Routine pause();
    bool isOverplayed_ = false;
    bool isPausing_ = false;
};
