// The event bus: order, re-entrant changes during a post, dead subscribers.
#include "core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/ClassEventsName.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace {
// Drives the one shared event bus with small listeners and compares the order of their calls with
// an expected list. Each listener writes its tag into gCalls when its handler runs and may then do
// something awkward: unsubscribe, subscribe another, destroy an object, post again or throw. The
// tests clear gCalls between posts where they compare them one at a time, so each list belongs to
// a known post. The last test needs neither bus nor world and checks the table of event names.
std::vector<std::string> gCalls;
}

class Listener : public px::Behaviour {
    PX_BEHAVIOUR(Listener, px::Behaviour)
public:
    std::string tag;
    std::function<void(Listener&)> onEvent;
    // The tag is recorded before onEvent runs, so a handler that throws or removes itself still
    // shows up in gCalls, and a nested post lists its calls after this one.
    void handle(px::Behaviour*) {
        gCalls.push_back(tag);
        if (onEvent)
            onEvent(*this);
    }
    void other(px::Behaviour*) { gCalls.push_back(tag + ".other"); }
    void subscribe(const std::string& name) {
        NotificationCenter::GetI()->addCallback(name, this, &Listener::handle);
    }
    void unsubscribe(const std::string& name) {
        NotificationCenter::GetI()->removeCallback(name, this, &Listener::handle);
    }
};
PX_REGISTER(Listener) {}

class Bus : public ::testing::Test {
protected:
    // The bus is one instance that outlives the test, so subscriptions are cleared on both sides
    // of it. TearDown runs before the world member is destroyed, so the listeners are still there
    // when their callbacks go.
    void SetUp() override {
        gCalls.clear();
        bus()->clearCallbacks();
    }
    void TearDown() override { bus()->clearCallbacks(); }
    static NotificationCenter* bus() { return NotificationCenter::GetI(); }
    // Each listener gets an object of its own, so destroying that object takes away just one
    // subscriber.
    Listener* make(const std::string& tag) {
        auto* l = world.createObject(tag)->addBehaviour<Listener>();
        l->tag = tag;
        return l;
    }
    px::World world{false};
};

TEST_F(Bus, PostCallsSubscribersInOrderOncePerSubscription) {
    Listener* a = make("A");
    Listener* b = make("B");
    a->subscribe("E");
    b->subscribe("E");
    a->subscribe("E");  // the same receiver and operation again: still one subscription
    a->subscribe("F");
    bus()->postNotification("E", a);
    bus()->postNotification("F", nullptr);
    bus()->postNotification("NOBODY", nullptr);  // no subscribers: nothing happens
    // Posting E gives A and B, with A's repeated subscription neither adding a call nor moving it
    // behind B; posting F gives the last A.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A", "B", "A"}));
    // Posting a name must not create an entry for it.
    EXPECT_FALSE(bus()->hasEntry("NOBODY"));
    // Another operation of the same receiver is another subscriber.
    bus()->addCallback("E", a, &Listener::other);
    gCalls.clear();
    bus()->postNotification("E");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A", "B", "A.other"}));
}

// Each case posts E twice with the same three subscribers. The first list shows what a change does
// to the post already under way, the second what it leaves behind for the next one.
TEST_F(Bus, ChangesDuringAPost) {
    struct Case {
        const char* what;
        // Runs after A, B and C have subscribed, so it can install handlers and make extra
        // listeners without changing the order of the first three.
        std::function<void(Listener* a, Listener* b, Listener* c)> arrange;
        std::vector<std::string> firstPost;
        std::vector<std::string> secondPost;
    };
    const std::vector<Case> cases = {
        {"B unsubscribes itself: C still runs once",
         [](Listener*, Listener* b, Listener*) {
             // Removing the entry being called must not shift the walk past C or make it call
             // someone twice.
             b->onEvent = [](Listener& self) { self.unsubscribe("E"); };
         },
         {"A", "B", "C"},
         {"A", "C"}},
        {"A removes C before its turn: C is not called, A runs once",
         [](Listener* a, Listener*, Listener* c) {
             a->onEvent = [c](Listener&) { c->unsubscribe("E"); };
         },
         {"A", "B"},
         {"A", "B"}},
        {"A adds D: D waits for the next post",
         [this](Listener* a, Listener*, Listener*) {
             // D is made here but subscribes only from A's handler, in the middle of the first
             // post, so it first appears in the second list, at the end.
             Listener* d = make("D");
             a->onEvent = [d](Listener& self) {
                 d->subscribe("E");
                 self.onEvent = nullptr;
             };
         },
         {"A", "B", "C"},
         {"A", "B", "C", "D"}},
        {"B destroys C's object: C is never called",
         [this](Listener*, Listener* b, Listener* c) {
             // No frame runs between the two posts, so C has to be left out from the moment it is
             // destroyed, not from the end of the frame.
             b->onEvent = [this, c](Listener&) { world.destroy(c->object()); };
         },
         {"A", "B"},
         {"A", "B"}},
        {"A posts another event from inside its handler",
         [this](Listener* a, Listener*, Listener*) {
             Listener* inner = make("inner");
             inner->subscribe("INNER");
             // The inner post runs to its end before the outer one goes on, which puts "inner"
             // between A and B.
             a->onEvent = [](Listener&) { NotificationCenter::GetI()->postNotification("INNER"); };
         },
         {"A", "inner", "B", "C"},
         {"A", "inner", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The listeners of the earlier cases still live in the same world; without this they would
        // answer E as well.
        bus()->clearCallbacks();
        Listener* a = make("A");
        Listener* b = make("B");
        Listener* cc = make("C");
        a->subscribe("E");
        b->subscribe("E");
        cc->subscribe("E");
        c.arrange(a, b, cc);
        gCalls.clear();
        bus()->postNotification("E", a);
        EXPECT_EQ(gCalls, c.firstPost);
        gCalls.clear();
        bus()->postNotification("E", a);
        EXPECT_EQ(gCalls, c.secondPost);
    }
}

TEST_F(Bus, UnsubscribingTheLastLeavesAnEmptyEntry) {
    Listener* a = make("A");
    a->subscribe("E");
    a->unsubscribe("E");
    a->unsubscribe("NEVER");  // removing what was never there does nothing
    // The entry stays after its last subscriber has gone, unlike a name that was only posted or
    // unsubscribed.
    EXPECT_TRUE(bus()->hasEntry("E"));
    EXPECT_EQ(bus()->subscriberCount("E"), 0u);
    bus()->postNotification("E");
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(Bus, ADestroyedSubscriberIsDroppedNotCalled) {
    Listener* a = make("A");
    a->subscribe("E");
    world.destroy(a->object());  // it forgot to unsubscribe
    bus()->postNotification("E");
    // The first post meets a subscriber destroyed in the same frame, the second one after a frame
    // has passed. Neither may call it, and by the end the bus has dropped it without an
    // unsubscribe.
    world.frame(0.02f);
    bus()->postNotification("E");
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(bus()->subscriberCount("E"), 0u);
}

TEST_F(Bus, AFailingHandlerEndsThePostAndReachesThePoster) {
    Listener* a = make("A");
    Listener* b = make("B");
    a->onEvent = [](Listener&) { throw std::runtime_error("handler failed"); };
    a->subscribe("E");
    b->subscribe("E");
    EXPECT_THROW(bus()->postNotification("E"), std::runtime_error);
    // A is listed because it records its tag before throwing; B is missing because the exception
    // left the post before its turn.
    EXPECT_EQ(gCalls, std::vector<std::string>{"A"});
}

TEST_F(Bus, PostsAreCountedForTheReport) {
    // The counts belong to the shared bus, so posts made by earlier tests could otherwise be
    // included. Nobody subscribes here: a post counts even without a receiver.
    bus()->resetPostCounts();
    bus()->postNotification(ClassEventsName::HERO_DIED);
    bus()->postNotification(ClassEventsName::HERO_DIED);
    EXPECT_EQ(bus()->postCounts().at("HERO_DIED"), 2u);
}

TEST(EventNames, SixtyThreeUniqueNamesSevenOfThemOdd) {
    const std::map<std::string, std::string> odd = {
        {"HERO_TOUCH_JUMPER", "HERO_GET_JUMPER"},
        {"ALL_TARAKAN_ON_LEVEL_KILLED", "ALL_TARAKAN_KILLED"},
        {"LEVEL_COMPLETED_HALF", "LEVEL_WIN_HALF"},
        {"INTRO_OVER", "INTERO_OVER"},
        {"BARELL_COMES_TO_REACTOR", "BAREEL_COMES_TO_REACTOR"},
        {"REACTOR_DOORS_OPENED", "REACTOR_DOORS_OPEN"},
        {"REACTOR_DOORS_CLOSED", "REACTOR_DOORS_CLOSE"},
    };
    // The loop below sees only the texts, so these lines tie a few texts to the constants that
    // carry them.
    EXPECT_EQ(ClassEventsName::HERO_TOUCH_JUMPER, "HERO_GET_JUMPER");
    EXPECT_EQ(ClassEventsName::INTRO_OVER, "INTERO_OVER");
    EXPECT_EQ(ClassEventsName::LEVEL_TRACK_CREATED, "LEVEL_TRACK_CREATED");
    // Two constants with the same text would collapse into one element and bring the size below
    // 63.
    std::set<std::string> values;
    int differing = 0;
    for (const std::string* v : ClassEventsName::all()) {
        values.insert(*v);
        bool isOdd = false;
        for (auto& [name, value] : odd)
            isOdd |= (*v == value);
        // The flag adds 0 or 1, so a text is counted once at most.
        differing += isOdd;
    }
    EXPECT_EQ(values.size(), 63u);
    EXPECT_EQ(differing, 7);
}
