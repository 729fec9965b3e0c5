#pragma once
#include <vector>

#include "track/ClassBaseTakeFishka.h"

// A helicopter item: taking one starts (or lengthens) the helicopter ride and hides the
// helicopter items of the track. While the hero rides, none shows again.
class ClassVertoletFishka : public ClassBaseTakeFishka {
    PX_BEHAVIOUR(ClassVertoletFishka, ClassBaseTakeFishka)
public:
    static std::vector<px::Handle<ClassVertoletFishka>> ArrVertolets;
    // The hero of the game scene is being carried by a helicopter.
    static bool IsHeroCarried();

    void start() override;
    void onDestroy() override;
    void heroTouched(ClassHeroGameAnimations* hero, px::Object* who) override;
    bool getIsIgnorActiveDeactiveFishka(bool isNeedActive) override;
    void setActiveFishkaOnChangedCoursMove(bool isActive) override;
};
