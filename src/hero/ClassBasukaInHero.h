#pragma once
#include "platform/scene/Behaviour.h"

class ClassRocketController;
class ClassHeroGameAnimations;

// The bazooka on the hero's back: it fires rockets made from its child template "Rocket", and
// when the track has no ceiling left it falls away.
class ClassBasukaInHero : public px::Behaviour {
    PX_BEHAVIOUR(ClassBasukaInHero, px::Behaviour)
public:
    static constexpr float kAwayForce = 100.0f;
    static constexpr float kAwayTorque = 50.0f;

    px::Handle<px::Object> rocket;  // the template, a hidden child

    void awake() override;
    void startShot(ClassRocketController* controller);
    void goAway(ClassHeroGameAnimations* hero);
};
