#pragma once
#include <vector>

#include "track/ClassBaseTakeFishka.h"

// A magnet: taking one starts the magnet field round the hero and hides every magnet.
class ClassMagnitFishka : public ClassBaseTakeFishka {
    PX_BEHAVIOUR(ClassMagnitFishka, ClassBaseTakeFishka)
public:
    static std::vector<px::Handle<ClassMagnitFishka>> ArrMagnits;
    static void SetAllActiveDeactive(bool isActive);
    // Shows again the magnets whose pipe is hidden (they show with their pipe).
    static void SetAllActiveInDeactiveTrubs();

    void start() override;
    void onDestroy() override;
    void heroTouched(ClassHeroGameAnimations* hero, px::Object* who) override;
};
