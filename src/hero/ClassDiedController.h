#pragma once
#include "hero/ClassBaseHeroController.h"

// The hero's death. Only the decision flag lives here so far: the controls refuse to act while
// a death is decided; the death itself (breaking apart, the final notice) comes with the death
// handling.
class ClassDiedController : public ClassBaseHeroController {
    PX_BEHAVIOUR(ClassDiedController, ClassBaseHeroController)
public:
    bool isWillDie = false;
    bool isBreaked = false;
    bool isImmortal = false;
    void setImmortal(bool immortal) { isImmortal = immortal; }
};
