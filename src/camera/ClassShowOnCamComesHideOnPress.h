#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassMessageDialogClose;

// The first-jump hint: it shows when the camera has reached the hero and goes at his first
// jump; a replay before that jump brings it back.
class ClassShowOnCamComesHideOnPress : public px::Behaviour {
    PX_BEHAVIOUR(ClassShowOnCamComesHideOnPress, px::Behaviour)
public:
    px::Handle<ClassMessageDialogClose> message;
    px::Handle<px::Object> hand;

    void start() override;
    void onDestroy() override;
    void show(px::Behaviour* sender);
    void firstJump(px::Behaviour* sender);
    void replay(px::Behaviour* sender);

private:
    void dropAll();
    void messageClosed();
};
