#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"

// A call after some fixed steps on a throw-away object of its own ("WaitAndCall"), which
// removes itself after the call. A scene change takes the object and its pending call with it.
class ClassWaitAndCall : public px::Behaviour {
    PX_BEHAVIOUR(ClassWaitAndCall, px::Behaviour)
public:
    using callback = px::Callback;

    // framesWait of 1 or less calls at once; N waits N - 1 fixed steps.
    static ClassWaitAndCall* CallWithFixedPause(int framesWait, callback funcCall);

private:
    void init(int framesWait, callback funcCall);
    px::Routine waitForSomeFrames(int framesWait, callback funcCall);
};
