#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassMessageDialogClose;

// The rocket hint: it shows when the camera has reached the hero and goes once the first rocket
// is fired.
class ClassShowOnCamHideOnRocketLaunch : public px::Behaviour {
    PX_BEHAVIOUR(ClassShowOnCamHideOnRocketLaunch, px::Behaviour)
public:
    px::Handle<ClassMessageDialogClose> message;
    px::Handle<px::Object> hand;

    void start() override;
    void onDestroy() override;
    void show(px::Behaviour* sender);
    void rocketLaunch(px::Behaviour* sender);

private:
    void destroySelf();
};
