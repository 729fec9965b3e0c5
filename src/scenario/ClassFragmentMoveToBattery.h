#pragma once
#include "scenario/ClassBaseLevelDirectionHero.h"

// A climb up to a battery (target): when the hero reaches its height he takes it, hangs on
// and the climb ends. It never ends the level itself.
class ClassFragmentMoveToBattery : public ClassBaseLevelDirectionHero {
    PX_BEHAVIOUR(ClassFragmentMoveToBattery, ClassBaseLevelDirectionHero)
public:
    px::Handle<px::Object> target;

    void activate(ClassHeroGameAnimations* newHero) override;
    void camComesToHero() override;

private:
    px::Routine heightWatch();
    void takeBattery();
};
