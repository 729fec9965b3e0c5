/*
 * Runs a callback after a count of fixed steps, using a coroutine on a carrier object created for
 * that one call.
 */
#include "core/ClassWaitAndCall.h"

#include "platform/scene/World.h"

PX_REGISTER(ClassWaitAndCall) {}

ClassWaitAndCall* ClassWaitAndCall::CallWithFixedPause(int framesWait, callback funcCall) {
    px::Object* carrier = px::World::get().createObject("WaitAndCall");
    auto* waiter = carrier->addBehaviour<ClassWaitAndCall>();
    waiter->init(framesWait, std::move(funcCall));
    return waiter;
}

void ClassWaitAndCall::init(int framesWait, callback funcCall) {
    startRoutine(waitForSomeFrames(framesWait, std::move(funcCall)));
}

px::Routine ClassWaitAndCall::waitForSomeFrames(int framesWait, callback funcCall) {
    for (;;) {
        // Counted down before the test: 3 becomes 2 and waits, becomes 1 and waits, becomes 0 and
        // calls, so two steps pass.
        --framesWait;
        if (framesWait > 0) {
            co_await px::nextFixedStep();
            continue;
        }
        // The callback skips itself when its receiver is gone.
        funcCall();
        world().destroy(object());
        co_return;
    }
}
