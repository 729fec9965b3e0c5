/*
 * Turns a delay into a coroutine started on the given behaviour. The routines take their arguments
 * by value, because they run on after the starting call has returned and references could dangle.
 */
#include "core/ClassDelay.h"

#include "platform/scene/Object.h"

namespace {
px::Routine framesRoutine(px::Handle<px::Object> owner, int delayFrames,
                          ClassDelay::CallBack callBack) {
    for (;;) {
        // The count drops before the test: 2 goes to 1 and waits, to 0 and waits, then to -1 and
        // calls, which makes two steps. 0 goes straight to -1.
        --delayFrames;
        if (delayFrames >= 0) {
            co_await px::nextFixedStep();
            continue;
        }
        // The owner may have gone during the wait, so its handle is checked again.
        if (owner.get() && callBack)
            callBack();
        co_return;
    }
}

px::Routine secondsRoutine(px::Handle<px::Object> owner, float delaySecond,
                           ClassDelay::CallBack callBack) {
    co_await px::waitSeconds(delaySecond);
    if (owner.get() && callBack)
        callBack();
}
}  // namespace

px::RoutineId ClassDelay::delayFramesCallBack(px::Behaviour* behavior, int delayFrames,
                                              CallBack callBack) {
    // A missing or dead behaviour gives 0, and the callback is dropped uncalled.
    if (!behavior || !behavior->isAlive())
        return 0;
    return behavior->startRoutine(
        framesRoutine(behavior->object(), delayFrames, std::move(callBack)));
}

px::RoutineId ClassDelay::delaySecondCallBack(px::Behaviour* behavior, float delaySecond,
                                              CallBack callBack) {
    if (!behavior || !behavior->isAlive())
        return 0;
    return behavior->startRoutine(
        secondsRoutine(behavior->object(), delaySecond, std::move(callBack)));
}
