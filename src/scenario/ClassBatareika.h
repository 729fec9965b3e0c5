#pragma once

#include "platform/scene/Behaviour.h"

class ClassSound;

// A battery on the track: flashes once when taken (startFlash, called from scene data).
class ClassBatareika : public px::Behaviour {
    PX_BEHAVIOUR(ClassBatareika, px::Behaviour)
public:
    static constexpr float kVolume = 0.5f;

    px::Handle<ClassSound> s1;
    px::Handle<px::Object> boom;
    bool isTaken = false;

    void awake() override;
    void startFlash();
};
