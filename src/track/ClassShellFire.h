#pragma once
#include <vector>

#include "track/ClassBaseTakeFishka.h"

// A fire-shield item: taking one switches the hero's fire shield on and hides every fire-shield
// item. One made while the hero already wears the fire shield hides itself.
class ClassShellFire : public ClassBaseTakeFishka {
    PX_BEHAVIOUR(ClassShellFire, ClassBaseTakeFishka)
public:
    static constexpr int kStepsBeforeSelfTest = 2;
    static std::vector<px::Handle<ClassShellFire>> ArrProtectors;
    static void SetAllActiveDeactive(bool isActive);
    // Shows again every fire-shield item that sits on something.
    static void SetAllActiveInDeactiveTrubs();

    void start() override;
    void onDestroy() override;
    void heroTouched(ClassHeroGameAnimations* hero, px::Object* who) override;

private:
    px::Routine hideIfWorn();
};
