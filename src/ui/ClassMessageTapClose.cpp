/*
 * Chooses, once the message is open, what will end it: a countdown, a named event or the next tap
 * down. The last two subscribe startClose to the notification centre, and the subscription has to
 * be dropped on closing and on destruction.
 */
#include "ui/ClassMessageTapClose.h"

#include "core/ClassDelay.h"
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

void ClassMessageTapClose::stopOnShow() {
    Super::stopOnShow();
    if (timeToClose > 0) {
        countDown();
        return;
    }
    // With an empty event name nothing is subscribed, and the message stays until close is called
    // from elsewhere.
    if (isCloseOnEvent) {
        if (!EVENT_FOR_CLOSE.empty())
            NotificationCenter::GetI()->addCallback(EVENT_FOR_CLOSE, this,
                                                    &ClassMessageTapClose::startClose);
    } else {
        NotificationCenter::GetI()->addCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                                &ClassMessageTapClose::startClose);
    }
}

// Closes timeToClose - 1 fixed steps after the message has opened (at once for 1).
void ClassMessageTapClose::countDown() {
    // With 3, the call from stopOnShow leaves 2, the next step leaves 1 and the one after reaches
    // 0 and closes: two steps of waiting.
    if (--timeToClose <= 0) {
        // In the profi mode a timed message stays until it is closed otherwise.
        if (!IsProfiMode())
            close();
        return;
    }
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassMessageTapClose::countDown});
}

void ClassMessageTapClose::startClose(px::Behaviour*) {
    // Dropped before close, so a second tap during the closing does not start it again.
    leaveCloseEvents();
    close();
}

void ClassMessageTapClose::leaveCloseEvents() {
    if (!EVENT_FOR_CLOSE.empty())
        NotificationCenter::GetI()->removeCallback(EVENT_FOR_CLOSE, this,
                                                   &ClassMessageTapClose::startClose);
    NotificationCenter::GetI()->removeCallback(ClassSensorTouch::EVENT_TAP_DOWN, this,
                                               &ClassMessageTapClose::startClose);
}

void ClassMessageTapClose::onDestroy() {
    leaveCloseEvents();
    Super::onDestroy();
}
