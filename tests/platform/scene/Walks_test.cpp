// The frame walks only behaviours with work, in the order they joined the scene, and stays safe
// when the walk itself enables, disables, destroys or makes behaviours; finds by class come from
// an index that follows clones, destruction, re-parenting and deactivation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace {
// Shared by the tests in this file and never emptied by Walker, so a test clears it just before
// the frame whose order it checks.
std::vector<std::string> gCalls;
}  // namespace

// Logs its object's name on each update and runs what the test gave it, once.
class Walker : public px::Behaviour {
    PX_BEHAVIOUR(Walker, px::Behaviour)
public:
    std::function<void()> onNextUpdate;
    int updates = 0, lateUpdates = 0;
    void update() override {
        ++updates;
        gCalls.push_back(object()->name());
        // The member is emptied before the call, so the action runs once and may change the scene,
        // while the function being run lives in a temporary and not in the behaviour.
        if (onNextUpdate)
            std::exchange(onNextUpdate, nullptr)();
    }
    void lateUpdate() override { ++lateUpdates; }
};
PX_REGISTER(Walker) {}

// Has only a late update, by way of its base.
class LateOnly : public px::Behaviour {
    PX_BEHAVIOUR(LateOnly, px::Behaviour)
public:
    void lateUpdate() override {}
};
PX_REGISTER(LateOnly) {}

// Declares no phase of its own, so it is counted for late updates only if the world looks at
// inherited overrides too.
class DerivedLate : public LateOnly {
    PX_BEHAVIOUR(DerivedLate, LateOnly)
};
PX_REGISTER(DerivedLate) {}

// No per-frame work at all.
class Still : public px::Behaviour {
    PX_BEHAVIOUR(Still, px::Behaviour)
};
PX_REGISTER(Still) {}

class Piece : public px::Behaviour {
    PX_BEHAVIOUR(Piece, px::Behaviour)
};
PX_REGISTER(Piece) {}

// Lets the finds show that asking for Piece also returns classes derived from it, while asking for
// SpecialPiece leaves plain pieces out.
class SpecialPiece : public Piece {
    PX_BEHAVIOUR(SpecialPiece, Piece)
};
PX_REGISTER(SpecialPiece) {}

namespace {
constexpr float kFrame = 1.0f / 60;

// What the acting behaviour does to the target during its update.
enum class Act { Disable, Enable, DisableAndEnable, Destroy, DestroyObject, Deactivate, Clone };

// One change made by the actor to the target in the middle of a walk. targetBeforeActor says
// whether the target has already had its turn when the actor acts; targetUpdatesThisFrame is how
// many updates the target gets in that same frame.
struct WalkCase {
    const char* name;
    Act act;
    bool targetBeforeActor;
    int targetUpdatesThisFrame;
};

class WalkChanges : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkChanges, AreSeenAsAWalkOverEveryBehaviourWouldSeeThem) {
    const WalkCase& c = GetParam();
    px::World world(false);
    px::Object* first = world.createObject("first");
    px::Object* second = world.createObject("second");
    Walker* a = first->addBehaviour<Walker>();
    Walker* b = second->addBehaviour<Walker>();
    // "first" joined the scene before "second", so it is walked first. With targetBeforeActor
    // false the actor is on "first" and the target still lies ahead of the walk; with true the
    // walk has already passed the target.
    Walker* actor = c.targetBeforeActor ? b : a;
    Walker* target = c.targetBeforeActor ? a : b;
    world.frame(kFrame);  // both started
    // Enabling means something only for a target that is off, so this case alone needs an extra
    // frame to prepare it.
    if (c.act == Act::Enable) {
        target->setEnabled(false);
        world.frame(kFrame);  // the walk has forgotten it: enabling puts it back in its place
    }
    // The destroying cases may leave the raw target pointer dangling, so the handle is tested
    // before target is read again after the frame.
    px::Handle<Walker> handle = target;
    px::Object* clone = nullptr;
    int cloneUpdatesCopied = 0;  // a clone copies every field, the count too
    // Captures locals by reference, which is sound because the actor runs it during the next
    // frame, while they are all still in scope, and then drops it.
    actor->onNextUpdate = [&] {
        switch (c.act) {
            case Act::Disable:
                target->setEnabled(false);
                break;
            case Act::Enable:
                target->setEnabled(true);
                break;
            case Act::DisableAndEnable:
                target->setEnabled(false);
                target->setEnabled(true);
                break;
            case Act::Destroy:
                world.destroy(target);
                break;
            case Act::DestroyObject:
                world.destroy(target->object());
                break;
            case Act::Deactivate:
                target->object()->setActive(false);
                break;
            case Act::Clone:
                clone = world.clone(target->object());
                clone->setName("clone");
                // Taken at the moment of cloning because the target's count depends on its place:
                // it is 1 when the target lies ahead, having run only in the starting frame, and 2
                // when it has already run in this frame.
                cloneUpdatesCopied = clone->getBehaviour<Walker>()->updates;
                break;
        }
    };
    // Earlier frames have already raised both counts, so only the difference over the next frame
    // is compared.
    int before = target->updates;
    int actorBefore = actor->updates;
    world.frame(kFrame);
    EXPECT_EQ(actor->updates - actorBefore, 1);
    if (handle)
        EXPECT_EQ(target->updates - before, c.targetUpdatesThisFrame);
    else
        EXPECT_EQ(c.targetUpdatesThisFrame, 0) << "a destroyed behaviour was expected to run";
    if (c.act == Act::Clone) {
        // A behaviour made during the walk waits for the next frame, then runs last.
        EXPECT_EQ(clone->getBehaviour<Walker>()->updates, cloneUpdatesCopied);
        // Leaves only the coming frame in the log. The clone comes last whichever of the two
        // objects was copied, since it joined the scene after both.
        gCalls.clear();
        world.frame(kFrame);
        EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "second", "clone"}));
    }
    world.frame(kFrame);  // the next frame walks what is left, nothing destroyed
}

// A target behind the actor has had its turn: disabling it still leaves 1, and enabling it gives 0
// because its place has gone by. Ahead of the actor the change counts at once, and a target
// switched off and on again keeps its place and runs once. The case name becomes part of the test
// name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Walks, WalkChanges,
    testing::Values(WalkCase{"DisabledAhead", Act::Disable, false, 0},
                    WalkCase{"DisabledBehind", Act::Disable, true, 1},
                    WalkCase{"EnabledAhead", Act::Enable, false, 1},
                    WalkCase{"EnabledBehind", Act::Enable, true, 0},
                    WalkCase{"DisabledAndEnabledAhead", Act::DisableAndEnable, false, 1},
                    WalkCase{"DestroyedAhead", Act::Destroy, false, 0},
                    WalkCase{"ObjectDestroyedAhead", Act::DestroyObject, false, 0},
                    WalkCase{"DeactivatedAhead", Act::Deactivate, false, 0},
                    WalkCase{"ClonedAhead", Act::Clone, false, 1},
                    WalkCase{"ClonedBehind", Act::Clone, true, 1}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST(Walks, KeepTheOrderBehavioursJoinedTheSceneInAfterBeingSwitchedOffAndOn) {
    px::World world(false);
    gCalls.clear();
    std::vector<Walker*> walkers;
    for (const char* name : {"x", "y", "z"})
        walkers.push_back(world.createObject(name)->addBehaviour<Walker>());
    // Two ways to fall out of the walk: "x" loses its whole object, "y" only its behaviour.
    walkers[0]->object()->setActive(false);
    walkers[1]->setEnabled(false);
    world.frame(kFrame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"z"}));
    // Switched back on in the order y, x, both after "z" had run alone. A walk that appended
    // whatever was enabled would give z, y, x.
    walkers[1]->setEnabled(true);
    walkers[0]->object()->setActive(true);
    gCalls.clear();
    world.frame(kFrame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"x", "y", "z"}));
}

TEST(Walks, HoldOnlyEnabledBehavioursWhoseClassHasThePhase) {
    px::World world(false);
    px::Object* o = world.createObject("o");
    o->addBehaviour<Walker>();
    o->addBehaviour<Still>();
    o->addBehaviour<DerivedLate>();  // inherits its base's late update
    // Walker alone has an update. Walker and DerivedLate make the two late updates, and Still adds
    // to no count.
    EXPECT_EQ(world.updateCount(), 1u);
    EXPECT_EQ(world.lateUpdateCount(), 2u);
    EXPECT_EQ(world.fixedUpdateCount(), 0u);
    o->setActive(false);
    // No frame has run since the object was switched off, so the counts must drop with the change
    // itself.
    EXPECT_EQ(world.updateCount(), 0u);
    EXPECT_EQ(world.lateUpdateCount(), 0u);
    o->setActive(true);
    // The object is active again here, so the zero counts that follow come from the destruction
    // and not from the earlier deactivation.
    world.destroy(o);
    EXPECT_EQ(world.updateCount(), 0u);
    world.frame(kFrame);
    EXPECT_EQ(world.lateUpdateCount(), 0u);
}

// Keeps the order of the pieces, so comparing the names checks the order of a find as well as its
// contents.
std::vector<std::string> namesOf(const std::vector<Piece*>& pieces) {
    std::vector<std::string> names;
    for (Piece* p : pieces)
        names.push_back(p->object()->name());
    return names;
}

// A scene of three pieces: root "a" (Piece) with child "b" (SpecialPiece), root "c" (Piece).
struct Scene {
    // Must stay the first member: the initialisers of the objects below call it, and members are
    // built in the order they are declared.
    px::World world{false};
    px::Object* a = world.createObject("a");
    px::Object* b = world.createObject("b", a);
    px::Object* c = world.createObject("c");
    Scene() {
        a->addBehaviour<Piece>();
        b->addBehaviour<SpecialPiece>();
        c->addBehaviour<Piece>();
        // A behaviour that is no Piece, on an object that has one, so that a find mixing up
        // classes would list "c" twice.
        c->addBehaviour<Still>();
    }
};

// A change to the scene and the object names expected afterwards, in the order the finds return
// them. The first list also settles findFirst, which must give its first entry.
struct FindCase {
    const char* name;
    std::function<void(Scene&)> change;
    std::vector<std::string> active;       // findAll<Piece>()
    std::vector<std::string> all;          // findAll<Piece>(true)
    std::vector<std::string> specialOnes;  // findAll<SpecialPiece>(true)
};

class FindByClass : public testing::TestWithParam<FindCase> {};

TEST_P(FindByClass, FollowsTheScene) {
    const FindCase& c = GetParam();
    Scene scene;
    c.change(scene);
    px::World& world = scene.world;
    for (int frame = 0; frame < 2; ++frame) {  // as changed, and once the frame tidied up
        EXPECT_EQ(namesOf(world.findAll<Piece>()), c.active) << "frame " << frame;
        EXPECT_EQ(namesOf(world.findAll<Piece>(true)), c.all) << "frame " << frame;
        // The result is a vector of another pointer type, so it is copied into the one namesOf
        // takes.
        std::vector<Piece*> special;
        for (SpecialPiece* s : world.findAll<SpecialPiece>(true))
            special.push_back(s);
        EXPECT_EQ(namesOf(special), c.specialOnes) << "frame " << frame;
        Piece* first = world.findFirst<Piece>();
        EXPECT_EQ(first ? first->object()->name() : "", c.active.empty() ? "" : c.active[0]);
        world.frame(kFrame);
    }
}

// Cloning "a" brings its child along, and only the new root is renamed, so "b" appears twice, with
// the copies after "c". Moving "b" under "c" leaves the order a, b, c, where a walk down the tree
// would give a, c, b. Deactivating "a" also hides its child from the active list, but not from the
// full ones.
INSTANTIATE_TEST_SUITE_P(
    Walks, FindByClass,
    testing::Values(
        FindCase{"AsMade", [](Scene&) {}, {"a", "b", "c"}, {"a", "b", "c"}, {"b"}},
        FindCase{"Cloned",
                 [](Scene& s) { s.world.clone(s.a)->setName("a2"); },
                 {"a", "b", "c", "a2", "b"},
                 {"a", "b", "c", "a2", "b"},
                 {"b", "b"}},
        FindCase{
            "ChildDestroyed", [](Scene& s) { s.world.destroy(s.b); }, {"a", "c"}, {"a", "c"}, {}},
        FindCase{"BehaviourDestroyedAlone",
                 [](Scene& s) { s.world.destroy(s.a->getBehaviour<Piece>()); },
                 {"b", "c"},
                 {"b", "c"},
                 {"b"}},
        FindCase{"Reparented",
                 [](Scene& s) { s.b->setParent(s.c); },
                 {"a", "b", "c"},
                 {"a", "b", "c"},
                 {"b"}},
        FindCase{
            "Deactivated", [](Scene& s) { s.a->setActive(false); }, {"c"}, {"a", "b", "c"}, {"b"}},
        FindCase{"ReparentedUnderAnInactiveObject",
                 [](Scene& s) {
                     // "b" itself is never switched off: it leaves the active list only because
                     // its new parent is already inactive.
                     s.c->setActive(false);
                     s.b->setParent(s.c);
                 },
                 {"a"},
                 {"a", "b", "c"},
                 {"b"}},
        FindCase{"AddedLater",
                 [](Scene& s) { s.world.createObject("d")->addBehaviour<SpecialPiece>(); },
                 {"a", "b", "c", "d"},
                 {"a", "b", "c", "d"},
                 {"b", "d"}}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

}  // namespace
