#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"

// Calls after some fixed steps or some seconds of scaled game time, on a routine owned by the
// given behaviour: deactivating or destroying its object first cancels the call.
class ClassDelay {
public:
    using CallBack = px::Callback;

    // delayFrames counts fixed steps: 0 calls at once, before this returns; N waits N steps.
    static px::RoutineId delayFramesCallBack(px::Behaviour* behavior, int delayFrames,
                                             CallBack callBack);
    // Waits delaySecond seconds of scaled time (it stands still while the time scale is 0).
    static px::RoutineId delaySecondCallBack(px::Behaviour* behavior, float delaySecond,
                                             CallBack callBack);
};
