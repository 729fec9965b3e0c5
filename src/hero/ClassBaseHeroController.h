#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

class ClassHeroGameAnimations;

// The base of every hero-side controller and hit action: it knows its hero, found on its own
// object or above it before the first frame.
class ClassBaseHeroController : public px::Behaviour {
    PX_BEHAVIOUR(ClassBaseHeroController, px::Behaviour)
public:
    px::Handle<ClassHeroGameAnimations> hero;
    void start() override;

protected:
    // The hero, found now if the start-up has not run yet (a call may come before it).
    ClassHeroGameAnimations* getHero();
    // The death is decided (taps lock, HERO_WILL_DIED); cause names what killed him for the
    // run report.
    void heroWillFail(const std::string& cause);
    // He breaks into his parts, which fly from his hands' reach.
    void breakHeroAtReach(float addImp);
};
