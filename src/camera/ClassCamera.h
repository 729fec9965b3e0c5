#pragma once
#include "platform/scene/Behaviour.h"

// The game camera. So far it is the one place the game asks where the camera is; its moves and
// tracking come with the camera work.
class ClassCamera : public px::Behaviour {
    PX_BEHAVIOUR(ClassCamera, px::Behaviour)
public:
    static ClassCamera* Camera;
    void awake() override;
    void onDestroy() override;
};
