#include "ui/ClassMessageTapClose.h"

#include "core/ClassSensorTouch.h"
#include "core/NotificationCenter.h"

PX_REGISTER(ClassMessageTapClose) {
    PX_FIELD(timeToClose);
    PX_FIELD(isCloseOnEvent);
    PX_FIELD(EVENT_FOR_CLOSE);
}

ClassMessageTapClose::ClassMessageTapClose() {
    nameFuncShow = "showMessChellenge";
    nameFuncClose = "closeMessChellenge";
}

void ClassMessageTapClose::onDestroy() {
    subscribeClose(false);
    Super::onDestroy();
}

void ClassMessageTapClose::stopOnShow() {
    Super::stopOnShow();
    if (timeToClose > 0)
        startRoutine(closeAfterTime());
    else
        subscribeClose(true);
}

// Closes after timeToClose - 1 fixed steps (at once for 1); in the profi mode it stays.
px::Routine ClassMessageTapClose::closeAfterTime() {
    while (--timeToClose > 0)
        co_await px::nextFixedStep();
    if (!isProfiMode())
        close();
}

void ClassMessageTapClose::subscribeClose(bool isOn) {
    NotificationCenter* bus = NotificationCenter::GetI();
    if (!bus || isOn == isCloseSubscribed_)
        return;
    isCloseSubscribed_ = isOn;
    const std::string& event = isCloseOnEvent ? EVENT_FOR_CLOSE : ClassSensorTouch::EVENT_TAP_DOWN;
    if (event.empty())
        return;
    if (isOn)
        bus->addCallback(event, this, &ClassMessageTapClose::startClose);
    else
        bus->removeCallback(event, this, &ClassMessageTapClose::startClose);
}

void ClassMessageTapClose::startClose(px::Behaviour*) {
    subscribeClose(false);
    close();
}
