#pragma once
#include "platform/scene/Behaviour.h"

class ClassRocketController;
class ClassSound;

// The visible warhead of a rocket: it only marks the object the rocket destroys at its hit.
class ClassRocketWarhead : public px::Behaviour {
    PX_BEHAVIOUR(ClassRocketWarhead, px::Behaviour)
public:
    bool collisionEvents = false;
    px::Handle<ClassRocketController> controller;
    px::Handle<ClassSound> soundRocketLaunch;
    px::Handle<ClassSound> soundBlast;
};
