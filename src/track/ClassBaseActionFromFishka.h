#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

class ClassHeroGameAnimations;
class ClassActionProtector;

// The base of the item hit actions: open to touches once started, and knowing its hero.
class ClassBaseActionFromFishka : public px::Behaviour {
    PX_BEHAVIOUR(ClassBaseActionFromFishka, px::Behaviour)
public:
    bool isStartingWas = false;
    bool isOpen = false;
    px::Handle<ClassHeroGameAnimations> hero;
    void start() override;

protected:
    // The hero, found now if the start-up has not run yet (an item may touch him before it).
    ClassHeroGameAnimations* getHero();
    // The hero's hand shield while it is on, else nullptr: every hazard asks it first.
    ClassActionProtector* shieldOn();
    bool isHeroDying();
    // The death is decided; cause names what killed him for the run report.
    void heroWillFail(const std::string& cause);
    // He breaks into his parts, which fly from his hands' reach.
    void breakHeroAtReach(float addImp);
};
