#pragma once
#include <vector>

#include "hero/ClassBaseHeroController.h"

class ClassTruba;
class ClassFishka;

// Hands the result of a grab test on: first every item touched, then the pipe.
class ClassHitController : public ClassBaseHeroController {
    PX_BEHAVIOUR(ClassHitController, ClassBaseHeroController)
public:
    void testHitObject(ClassTruba* hitTruba,
                       const std::vector<px::Handle<ClassFishka>>& arrHitFishka);
};
