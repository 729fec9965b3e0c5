#pragma once

#include "scenario/ClassBaseLevelFragment.h"

// Lets the level go on at once, and, when kept in the list, shows its hint when the reactor
// starts.
class ClassWaitReactorAcrivated : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(ClassWaitReactorAcrivated, ClassBaseLevelFragment)
public:
    void activate(ClassHeroGameAnimations* newHero) override;
    // Its end came at its start: a hint closed later ends nothing again.
    void hintClosed() override;
    void onDestroy() override;
    void REACTOR_ACTIVATED(px::Behaviour* e);

private:
    void subscribe(bool isOn);
    bool isSubscribed_ = false;
};
