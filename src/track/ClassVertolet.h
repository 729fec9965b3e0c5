#pragma once
#include "platform/scene/Behaviour.h"

// The helicopter that carries the hero: it lives timeLive fixed steps, then blinks for
// kFlashSteps and goes (VERTOLET_PLAY_OVER). A new helicopter item taken meanwhile starts its
// life again.
class ClassVertolet : public px::Behaviour {
    PX_BEHAVIOUR(ClassVertolet, px::Behaviour)
public:
    static constexpr int kFlashSteps = 90;

    int timeLive = 100;
    int timer = 0;
    int timeFlash = 0;
    bool isStartFlash = false;
    px::Handle<px::Object> derzhatel;
    px::Handle<px::Object> vint;

    void fixedUpdate() override;
    void reloadTimeLive();
    void onDestroy() override;

private:
    void blink();
    void setPartsActive(bool on);
};
