// Waiting routines and scheduled calls by name.
#include <gtest/gtest.h>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

class Stepper : public px::Behaviour {
    PX_BEHAVIOUR(Stepper, px::Behaviour)
public:
    std::vector<std::string> log;
    px::Routine child() {
        log.push_back("child begins");
        co_await px::nextFrame();
        log.push_back("child ends");
    }
    // Starting this runs straight through child() to its nextFrame(), so two lines are logged
    // before any frame passes. The frame that ends the child also resumes the parent, with no
    // further frame between.
    px::Routine parent() {
        log.push_back("parent begins");
        co_await child();
        log.push_back("parent resumes");
    }
    px::Routine forever() {
        for (;;) {
            co_await px::nextFrame();
            log.push_back("tick");
        }
    }
    void ping() { log.push_back("ping"); }
};
PX_REGISTER(Stepper) {
    PX_OP(ping);
}

TEST(Routines, AwaitingARoutineResumesWhenItEnds) {
    px::World world(false);
    auto* s = world.createObject("S")->addBehaviour<Stepper>();
    s->startRoutine(s->parent());
    EXPECT_EQ(s->log, (std::vector<std::string>{"parent begins", "child begins"}));
    world.frame(0.02f);
    EXPECT_EQ(s->log.back(), "parent resumes");
}

TEST(Routines, DeactivationAndDestructionStopRoutines) {
    px::World world(false);
    px::Object* o = world.createObject("S");
    auto* s = o->addBehaviour<Stepper>();
    s->startRoutine(s->forever());
    world.frame(0.02f);
    // forever() waits before it logs, so starting it adds nothing and the first frame gives the
    // single tick.
    EXPECT_EQ(s->log.size(), 1u);
    o->setActive(false);
    o->setActive(true);
    world.frame(0.02f);
    EXPECT_EQ(s->log.size(), 1u);  // the routine did not survive the deactivation
    s->startRoutine(s->forever());
    world.destroy(o);
    world.frame(0.02f);  // no call into the destroyed behaviour
    // The second forever() was still waiting when its object was destroyed; the world must hold no
    // routine once the frame is over.
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routines, ScheduledCallsFireAfterTheirDelayAndCanBeCancelled) {
    px::World world(false);
    auto* s = world.createObject("S")->addBehaviour<Stepper>();
    s->invoke("ping", 0.1f);
    s->invoke("ping", 0.05f);
    // One cancel by name drops both pending pings, the one due at 0.1 s and the one due at 0.05 s.
    s->cancelInvoke("ping");
    EXPECT_FALSE(s->isInvoking("ping"));
    s->invoke("ping", 0.1f);
    // Five frames of 0.02 s reach the 0.1 s delay. A cancelled ping that still fired would make
    // the log longer than one.
    for (int i = 0; i < 5; ++i)
        world.frame(0.02f);
    EXPECT_EQ(s->log.size(), 1u);
    s->invokeRepeating("ping", 0, 0.04f);
    // Four frames cover 0.08 s, so the call due at 0.12 s stays out of the count.
    for (int i = 0; i < 4; ++i)
        world.frame(0.02f);
    EXPECT_EQ(s->log.size(), 1u + 3u);  // at 0, 0.04 and 0.08 s after it was asked
}
