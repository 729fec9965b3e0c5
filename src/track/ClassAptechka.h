#pragma once
#include <vector>

#include "track/ClassBaseTakeFishka.h"

// A first-aid kit: taking it mends the hero's burns (his colours and the flame) and hides every
// kit. Kits hide themselves before their first frame; only the direction pass shows a
// direction-marked one again.
class ClassAptechka : public ClassBaseTakeFishka {
    PX_BEHAVIOUR(ClassAptechka, ClassBaseTakeFishka)
public:
    static std::vector<px::Handle<ClassAptechka>> ArrAptechka;
    static void SetAllActiveDeactive(bool isActive);
    static void SetAllActiveInDeactiveTrubs();

    void start() override;
    void onDestroy() override;
    void heroTouched(ClassHeroGameAnimations* hero, px::Object* who) override;
};
