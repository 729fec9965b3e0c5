#pragma once

#include "platform/scene/Behaviour.h"

// The roof of the game's house; its high-rise is the child named by the stored roof.
class ClassRoof : public px::Behaviour {
    PX_BEHAVIOUR(ClassRoof, px::Behaviour)
public:
    static ClassRoof* Roof;

    px::Handle<px::Object> stenaGameHouse;
    px::Handle<px::Object> highRise;

    void awake() override;
    void onDestroy() override;
};
