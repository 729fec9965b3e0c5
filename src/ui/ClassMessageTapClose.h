#pragma once
#include <string>

#include "ui/ClassBaseMessage.h"

// A message that closes by itself after some fixed steps, or else at the next tap (or at an
// event of the bus, when it is told to wait for one).
class ClassMessageTapClose : public ClassBaseMessage {
    PX_BEHAVIOUR(ClassMessageTapClose, ClassBaseMessage)
public:
    int timeToClose = 0;  // fixed steps; 0 or less waits for a tap or the event
    bool isCloseOnEvent = false;
    std::string EVENT_FOR_CLOSE;

    ClassMessageTapClose();
    void onDestroy() override;
    void stopOnShow() override;
    void startClose(px::Behaviour* arg);

private:
    px::Routine closeAfterTime();
    void subscribeClose(bool isOn);
    bool isCloseSubscribed_ = false;
};
