#pragma once
#include "ui/ClassBaseMessage.h"

// A hint that closes by itself after some fixed steps, or else on the next tap, or on an event
// named in scene data.
class ClassMessageTapClose : public ClassBaseMessage {
    PX_BEHAVIOUR(ClassMessageTapClose, ClassBaseMessage)
public:
    int timeToClose = 0;  // fixed steps; 0 or less: close on a tap or on the event
    bool isCloseOnEvent = false;
    std::string EVENT_FOR_CLOSE;

    ClassMessageTapClose();
    void stopOnShow() override;
    void onDestroy() override;
    void startClose(px::Behaviour* sender);

private:
    void countDown();
    void leaveCloseEvents();
};
