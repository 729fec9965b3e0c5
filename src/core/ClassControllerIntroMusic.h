#pragma once
#include "platform/scene/Behaviour.h"

// Keeps the menu music running from the menu into the selector and the level, until the hero's
// first jump. It lives on a clone of the template "templates/controllerIntroMusic", kept across
// scene loads.
class ClassControllerIntroMusic : public px::Behaviour {
    PX_BEHAVIOUR(ClassControllerIntroMusic, px::Behaviour)
public:
    static constexpr float kMenuMusicVolume = 0.4f;
    static ClassControllerIntroMusic* ControllerIntroMusic;

    bool isIgnorHERO_FIRST_JUMP = false;

    static ClassControllerIntroMusic* Init();
    void awake() override;
    void onDestroy() override;
    void heroFirstJump(px::Behaviour* sender);

private:
    bool subscribed_ = false;
};
