// The order of one frame, as every behaviour relies on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace {
// Systems and behaviours write to this one list, which is what makes their order relative to each
// other visible. It outlives each test, so a test clears it before use.
std::vector<std::string> gLog;

class RecordingSystem : public px::System {
public:
    const char* name() const override { return "RecordingSystem"; }
    void platformEvents() override { gLog.push_back("platform"); }
    void physicsStep(float) override { gLog.push_back("physics"); }
    void pointerEvents() override { gLog.push_back("pointer"); }
    void animate(float, float) override { gLog.push_back("animate"); }
    void render() override { gLog.push_back("render"); }
};
}  // namespace

// Logs each callback by name. Its start also sets off three routines and a delayed call, each of
// which logs once when the frame reaches its point, so one frame shows where every kind of wait
// resumes.
class Recorder : public px::Behaviour {
    PX_BEHAVIOUR(Recorder, px::Behaviour)
public:
    bool destroySelfInUpdate = false;
    void awake() override { gLog.push_back("awake"); }
    void onEnable() override { gLog.push_back("onEnable"); }
    void start() override {
        gLog.push_back("start");
        startRoutine(waitFixed());
        startRoutine(waitFrame());
        startRoutine(waitEnd());
        // The call is found by the name registered with PX_OP below. Even with no delay it does
        // not run on the spot, but later in the frame, after update.
        invoke("scheduled", 0);
    }
    void fixedUpdate() override { gLog.push_back("fixedUpdate"); }
    void update() override {
        gLog.push_back("update");
        // Destroying from inside update is allowed because the object stays in memory until the
        // frame ends, so this callback can finish.
        if (destroySelfInUpdate)
            world().destroy(object());
    }
    void lateUpdate() override { gLog.push_back("lateUpdate"); }
    void onDisable() override { gLog.push_back("onDisable"); }
    void onDestroy() override { gLog.push_back("onDestroy"); }
    void scheduled() { gLog.push_back("scheduled"); }

private:
    px::Routine waitFixed() {
        co_await px::nextFixedStep();
        gLog.push_back("fixedRoutine");
    }
    px::Routine waitFrame() {
        co_await px::nextFrame();
        gLog.push_back("frameRoutine");
    }
    px::Routine waitEnd() {
        co_await px::endOfFrame();
        gLog.push_back("endOfFrame");
    }
};

PX_REGISTER(Recorder) {
    PX_OP(scheduled);
}

TEST(Lifecycle, OneFrameRunsInTheEngineOrder) {
    gLog.clear();
    px::World world(false);
    world.addSystem(std::make_unique<RecordingSystem>());
    world.setRendering(true);
    px::Object* o = world.createObject("A");
    auto* r = o->addBehaviour<Recorder>();
    // Adding to an active object calls awake and onEnable at once, while start waits for the next
    // frame.
    EXPECT_EQ(gLog, (std::vector<std::string>{"awake", "onEnable"}));

    gLog.clear();
    world.frame(0.02f);  // exactly one fixed step
    // A fixed-step wait resumes after physics, a next-frame wait after update, and the delayed
    // call follows it. Animation runs before lateUpdate, so lateUpdate can build on the animated
    // pose, and the end-of-frame wait comes after render.
    EXPECT_EQ(gLog, (std::vector<std::string>{"platform", "start", "fixedUpdate", "physics",
                                              "fixedRoutine", "pointer", "update", "frameRoutine",
                                              "scheduled", "animate", "lateUpdate", "render",
                                              "endOfFrame"}));

    gLog.clear();
    // The routines and the delayed call finished in the first frame and start does not run again,
    // so they are absent from the second log.
    r->destroySelfInUpdate = true;
    // After the next frame o and r point to nothing valid, so only a handle can still be asked
    // about the object.
    px::Handle<px::Object> handle = o;
    world.frame(0.02f);
    // Destroyed in update: absent at once (no late update), gone at the end of the frame.
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"platform", "fixedUpdate", "physics", "pointer", "update",
                                        "animate", "render", "onDisable", "onDestroy"}));
    EXPECT_FALSE(handle);
}

TEST(Lifecycle, StartRunsBeforeTheFirstFixedStepOrFrameOnce) {
    gLog.clear();
    px::World world(false);
    px::Object* o = world.createObject("A");
    // Switched off before the behaviour is added, so that even awake is held back.
    o->setActive(false);
    o->addBehaviour<Recorder>();
    world.frame(0.02f);
    EXPECT_EQ(gLog, std::vector<std::string>{});  // inactive: not even created yet
    o->setActive(true);
    world.frame(0.01f);  // no fixed step in this frame
    EXPECT_EQ(gLog[0], "awake");
    // Index 2 follows awake and onEnable. This world has no RecordingSystem, so no "platform"
    // entry comes first.
    EXPECT_EQ(gLog[2], "start");
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "start"), 1);
    world.frame(0.02f);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "start"), 1);
}

// Waits the same 0.1 seconds in scaled and in real time, and counts updates and fixed steps, so
// that a test can tell which of them the time scale stops.
class Clock : public px::Behaviour {
    PX_BEHAVIOUR(Clock, px::Behaviour)
public:
    int scaledDone = 0, unscaledDone = 0, frames = 0, fixedSteps = 0;
    void start() override {
        startRoutine(scaled());
        startRoutine(unscaled());
    }
    void fixedUpdate() override { ++fixedSteps; }
    void update() override { ++frames; }

private:
    px::Routine scaled() {
        co_await px::waitSeconds(0.1);
        ++scaledDone;
    }
    px::Routine unscaled() {
        co_await px::waitSecondsUnscaled(0.1);
        ++unscaledDone;
    }
};
PX_REGISTER(Clock) {}

TEST(Lifecycle, TimeScaleZeroRunsNoFixedStepAndNoScaledWait) {
    px::World world(false);
    auto* c = world.createObject("C")->addBehaviour<Clock>();
    world.setTimeScale(0);
    // Thirty frames are half a second of real time, well past the 0.1 second wait, yet no scaled
    // time has passed at all.
    for (int i = 0; i < 30; ++i)
        world.frame(1.0f / 60);
    EXPECT_EQ(world.fixedStepCount(), 0u);
    EXPECT_EQ(c->fixedSteps, 0);
    EXPECT_EQ(c->scaledDone, 0);
    EXPECT_EQ(c->unscaledDone, 1);  // panels keep moving while paused
    EXPECT_EQ(c->frames, 30);
    world.setTimeScale(1);
    // Seven frames are about 0.117 seconds. Six would be 0.1 only up to rounding, so the seventh
    // makes the result certain.
    for (int i = 0; i < 7; ++i)
        world.frame(1.0f / 60);
    EXPECT_EQ(c->scaledDone, 1);
}

TEST(Lifecycle, FixedStepsFollowScaledTimeAndAreCappedPerFrame) {
    px::World world(false);
    // A frame of 1/60 second is shorter than a step of 0.02, so the remainder must be carried over
    // from frame to frame. If it were dropped, no step would ever run.
    for (int i = 0; i < 60; ++i)
        world.frame(1.0f / 60);
    EXPECT_EQ(world.fixedStepCount(), 50u);  // one second of 0.02 s steps
    world.frame(1.0f);                       // a long stall runs at most eight steps
    EXPECT_EQ(world.fixedStepCount(), 58u);
    world.setTimeScale(2);
    // Twice 0.02 is 0.04 seconds, or two steps. That the count rises by just two also shows that
    // the time cut off by the stall is thrown away: if it were kept, this frame would run eight
    // steps again.
    world.frame(0.02f);
    EXPECT_EQ(world.fixedStepCount(), 60u);
}
