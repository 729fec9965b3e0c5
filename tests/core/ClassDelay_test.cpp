// Delayed calls by fixed steps and by seconds, and the self-removing waiter.
#include "core/ClassDelay.h"

#include <gtest/gtest.h>

#include "core/ClassWaitAndCall.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// Gives the delays an owner that can be destroyed, and a method to call that a callback can be
// bound to.
class Owner : public px::Behaviour {
    PX_BEHAVIOUR(Owner, px::Behaviour)
public:
    int calls = 0;
    void hit() { ++calls; }
};
PX_REGISTER(Owner) {}

namespace {
// Runs frames of one fixed step each and returns the step at which `done` first held.
int stepsUntil(px::World& world, const std::function<bool()>& done, int limit = 100) {
    // The condition is tested before each frame, so 0 means it held already, and -1 that it did
    // not come within the limit.
    for (int step = 0; step <= limit; ++step) {
        if (done())
            return step;
        world.frame(0.02f);
    }
    return -1;
}
}  // namespace

TEST(ClassDelay, DelayFramesCountsFixedSteps) {
    for (int frames : {0, 1, 5}) {
        SCOPED_TRACE(frames);
        px::World world(false);
        auto* owner = world.createObject("Owner")->addBehaviour<Owner>();
        int calls = 0;
        ClassDelay::delayFramesCallBack(owner, frames, [&calls] { ++calls; });
        if (frames == 0) {
            EXPECT_EQ(calls, 1);  // before the call returns
        }
        EXPECT_EQ(stepsUntil(world, [&] { return calls == 1; }), frames);
        EXPECT_EQ(calls, 1);
    }
}

TEST(ClassDelay, NoCallOnceTheOwnerIsGone) {
    px::World world(false);
    px::Object* o = world.createObject("Owner");
    auto* owner = o->addBehaviour<Owner>();
    int calls = 0;
    ClassDelay::delayFramesCallBack(owner, 2, [&calls] { ++calls; });
    // A delay of 0.01 is shorter than one step, so both calls would be made within the five frames
    // below if the owner's end did not cancel them.
    ClassDelay::delaySecondCallBack(owner, 0.01f, [&calls] { ++calls; });
    world.destroy(o);
    for (int i = 0; i < 5; ++i)
        world.frame(0.02f);
    EXPECT_EQ(calls, 0);
}

TEST(ClassDelay, DelaySecondsStandsStillAtTimeScaleZero) {
    px::World world(false);
    auto* owner = world.createObject("Owner")->addBehaviour<Owner>();
    int calls = 0;
    ClassDelay::delaySecondCallBack(owner, 0.1f, [&calls] { ++calls; });
    world.setTimeScale(0);
    // Twenty frames are 0.4 seconds, four times the delay, yet none of it counts at scale 0. The
    // wait is kept, not dropped: five more steps of 0.02 at scale 1 complete it.
    for (int i = 0; i < 20; ++i)
        world.frame(0.02f);
    EXPECT_EQ(calls, 0);
    world.setTimeScale(1);
    for (int i = 0; i < 5; ++i)
        world.frame(0.02f);
    EXPECT_EQ(calls, 1);
}

TEST(ClassWaitAndCall, WaitsOneStepFewerAndRemovesItsObject) {
    {
        px::World world(false);
        int calls = 0;
        // The count includes the present step, so a pause of 1 waits for nothing and leaves no
        // object, and a pause of 30 calls after 29 steps.
        ClassWaitAndCall::CallWithFixedPause(1, [&calls] { ++calls; });
        EXPECT_EQ(calls, 1);  // at once
        EXPECT_EQ(world.findRoot("WaitAndCall"), nullptr);
    }
    {
        px::World world(false);
        int calls = 0;
        ClassWaitAndCall::CallWithFixedPause(30, [&calls] { ++calls; });
        EXPECT_NE(world.findRoot("WaitAndCall"), nullptr);
        EXPECT_EQ(stepsUntil(world, [&] { return calls == 1; }), 29);
        // The waiter's object may outlast the call itself; it is gone one frame later.
        world.frame(0.02f);
        EXPECT_EQ(world.findRoot("WaitAndCall"), nullptr);
    }
}

TEST(ClassWaitAndCall, SkipsTheCallWhenItsReceiverIsGone) {
    px::World world(false);
    px::Object* o = world.createObject("Owner");
    auto* owner = o->addBehaviour<Owner>();
    // The callback carries its receiver, which is how the waiter can tell that the owner is gone.
    // It must still remove its own object then.
    ClassWaitAndCall::CallWithFixedPause(3, px::Callback(owner, &Owner::hit));
    world.destroy(o);
    for (int i = 0; i < 5; ++i)
        world.frame(0.02f);  // no call into the destroyed owner
    EXPECT_EQ(world.findRoot("WaitAndCall"), nullptr);
}
