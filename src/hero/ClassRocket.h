#pragma once
#include "platform/scene/Behaviour.h"

class ClassRocketController;
class ClassSound;
namespace px {
class ParticleSystem;
}

// A fired rocket: its trail's particles fly and collide; the first hit breaks a ceiling (and
// tells the launcher) or just explodes against whatever it met.
class ClassRocket : public px::Behaviour {
    PX_BEHAVIOUR(ClassRocket, px::Behaviour)
public:
    px::Handle<px::ParticleSystem> effectRocket;
    px::Handle<px::Object> blast;
    px::Handle<ClassSound> soundRocketLaunch;
    px::Handle<px::Object> rocketWarhead;
    px::Handle<ClassRocketController> controller;
    bool isHit = false;

    using px::Behaviour::start;
    void start(ClassRocketController* launcher);
    void onParticleCollision(px::Object& other) override;
};
