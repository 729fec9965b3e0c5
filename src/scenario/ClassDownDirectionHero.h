#pragma once
#include "scenario/ClassBaseLevelDirectionHero.h"

// A climb down to the floor-touch volume at the foot of a tower (a pit's floor). The climb
// and its hint may each wait some fixed steps after the fragment starts.
class ClassDownDirectionHero : public ClassBaseLevelDirectionHero {
    PX_BEHAVIOUR(ClassDownDirectionHero, ClassBaseLevelDirectionHero)
public:
    int pauseBeforeAllowStartGame = 0;
    int pauseBeforeShowMessage = 0;

    ClassDownDirectionHero();

    void activate(ClassHeroGameAnimations* newHero) override;
    void replay(ClassHeroGameAnimations* newHero) override;
    void onDestroy() override;

    void HERO_TOUCH_POL(px::Behaviour* sender);

private:
    void startGameAndWaitForFloor();
};
