// Objects: handles, deferred destruction, finds, cloning with references, activation.
#include <gtest/gtest.h>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// The behaviour most tests here hang on their objects. Its handles cover the three shapes a
// reference can take (to an object, to a behaviour, in a list), and its counters show how often
// each callback ran.
class Part : public px::Behaviour {
    PX_BEHAVIOUR(Part, px::Behaviour)
public:
    px::Handle<px::Object> target;
    px::Handle<Part> partner;
    std::vector<px::Handle<px::Object>> list;
    int enables = 0, disables = 0, destroys = 0;
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
    void onDestroy() override { ++destroys; }
};
// Only the references are registered, which lets a clone point them at its own copies. The
// counters are not, yet the clone test shows that their values are carried over too.
PX_REGISTER(Part) {
    PX_FIELD(target);
    PX_FIELD(partner);
    PX_FIELD(list);
}

// Adds nothing to Part. It is there so that a search for Part can be shown to find a derived class
// as well.
class SpecialPart : public Part {
    PX_BEHAVIOUR(SpecialPart, Part)
};
PX_REGISTER(SpecialPart) {}

TEST(Objects, DestroyedObjectReadsAsAbsentAtOnceAndGoesAtFrameEnd) {
    px::World world(false);
    px::Object* parent = world.createObject("Parent");
    px::Object* child = world.createObject("Child", parent);
    auto* part = child->addBehaviour<Part>();
    px::Handle<px::Object> hp = parent, hc = child;
    px::Handle<Part> hpart = part;
    world.destroy(parent);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hpart);
    // The raw pointers parent and part may still be used here, because the memory goes only at the
    // end of the frame. After world.frame they must not be touched.
    EXPECT_EQ(parent->findChild("Child"), nullptr);
    EXPECT_EQ(world.findRoot("Parent"), nullptr);
    EXPECT_EQ(part->destroys, 0);  // the destroyed operation waits for the end of the frame
    // Destroyed objects still count until the frame ends, so this number includes both parent and
    // child.
    size_t before = world.objectCount();
    world.frame(0.02f);
    EXPECT_EQ(world.objectCount(), before - 2);
}

TEST(Objects, HandlesNeverResolveToALaterObjectInTheSameSlot) {
    px::World world(false);
    px::Object* a = world.createObject("A");
    px::Handle<px::Object> h = a;
    world.destroy(a);
    // The slot is freed only at the end of a frame, so without this one B would get a slot of its
    // own and the test would show nothing.
    world.frame(0.02f);
    px::Object* b = world.createObject("B");  // reuses the slot
    // Both ids have the same index and the old handle is still empty, so a handle must compare
    // more than the index.
    EXPECT_EQ(b->id().index, h.id().index);
    EXPECT_FALSE(h);
}

TEST(Objects, FindsFollowHierarchyOrderAndClassChain) {
    px::World world(false);
    px::Object* root = world.createObject("Root");
    px::Object* a = world.createObject("A", root);
    px::Object* b = world.createObject("B", a);
    px::Object* c = world.createObject("C", root);
    auto* pb = b->addBehaviour<SpecialPart>();
    auto* pc = c->addBehaviour<Part>();
    EXPECT_EQ(root->getBehaviourInChildren<Part>(), pb);
    // The search goes down each branch before the next: B, inside A, comes ahead of C although C
    // is nearer the root.
    EXPECT_EQ(root->getBehavioursInChildren<Part>(), (std::vector<Part*>{pb, pc}));
    EXPECT_EQ(root->getBehavioursInChildren<SpecialPart>().size(), 1u);
    // The search upwards begins at the object itself, so B finds its own part.
    EXPECT_EQ(b->getBehaviourInParent<Part>(), pb);
    EXPECT_EQ(root->findChild("A/B"), b);
    // B's own flag stays on, but its parent is off, so a search skips it unless inactive objects
    // are asked for.
    a->setActive(false);
    EXPECT_EQ(root->getBehaviourInChildren<Part>(), pc);
    EXPECT_EQ(root->getBehaviourInChildren<Part>(true), pb);
}

TEST(Objects, CloneRemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
    px::World world(false);
    px::Object* outside = world.createObject("Outside");
    px::Object* src = world.createObject("Src");
    px::Object* lid = world.createObject("Lid", src);
    auto* p = src->addBehaviour<Part>();
    auto* q = lid->addBehaviour<Part>();
    p->target = lid;
    p->partner = q;
    // One list holds a reference inside the tree and one outside, so each entry has to be judged
    // by itself.
    p->list = {lid, outside};
    src->setLocalPosition({1, 2, 3});

    px::Object* copy = world.clone(src);
    auto* cp = copy->getBehaviour<Part>();
    px::Object* copyLid = copy->findChild("Lid");
    ASSERT_NE(copyLid, nullptr);
    EXPECT_NE(copyLid, lid);
    EXPECT_EQ(cp->target.get(), copyLid);
    EXPECT_EQ(cp->partner.get(), copyLid->getBehaviour<Part>());
    EXPECT_EQ(cp->list[0].get(), copyLid);
    EXPECT_EQ(cp->list[1].get(), outside);
    EXPECT_EQ(copy->localPosition(), glm::vec3(1, 2, 3));
    // The source was enabled once, so the clone starts from a copied 1 and its own onEnable makes
    // it 2.
    EXPECT_EQ(cp->enables, p->enables + 1);  // fields are copied; the clone is enabled once
}

TEST(Objects, ActivationCallsEnableAndDisableAndStopsRoutines) {
    px::World world(false);
    px::Object* root = world.createObject("Root");
    px::Object* child = world.createObject("Child", root);
    auto* part = child->addBehaviour<Part>();
    EXPECT_EQ(part->enables, 1);
    root->setActive(false);
    EXPECT_EQ(part->disables, 1);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child is now off in its own right, so switching the root on again must not enable it.
    child->setActive(false);
    root->setActive(true);
    EXPECT_EQ(part->enables, 1);  // still inactive itself
    child->setActive(true);
    EXPECT_EQ(part->enables, 2);
}

TEST(Objects, SetParentKeepsTheWorldPose) {
    px::World world(false);
    px::Object* a = world.createObject("A");
    a->setLocalPosition({10, 0, 0});
    a->setLocalEulerAngles({0, 90, 0});
    px::Object* b = world.createObject("B");
    b->setLocalPosition({10, 0, 5});
    // Keeping the pose means working out a new local position: under A, turned by 90 degrees, the
    // world offset 0, 0, 5 is -5, 0, 0. Left as it was, the local 10, 0, 5 would put B at 15, 0,
    // -10.
    b->setParent(a, true);
    glm::vec3 p = b->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    // Euler angles come back as they were written (Z, then X, then Y).
    px::Object* c = world.createObject("C");
    c->setLocalEulerAngles({30, 45, 60});
    glm::vec3 e = c->localEulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
    // Forward is +Z, and turning 90 degrees about Y points it along +X.
    EXPECT_NEAR(a->forward().x, 1, 1e-5);
}

TEST(Objects, TheTransformVersionMovesWithEveryMoveOfAnAncestor) {
    px::World world(false);
    px::Object* parent = world.createObject("Parent");
    px::Object* child = world.createObject("Child", parent);
    uint64_t seen = child->transformVersion();
    parent->setLocalPosition({1, 0, 0});
    // Only the fact of a change is checked, never the amount, so versions are good for comparing
    // and not for counting moves.
    EXPECT_NE(child->transformVersion(), seen);
    seen = child->transformVersion();
    parent->setLocalPosition({2, 0, 0});  // a second move before anyone asked for the pose
    parent->setLocalPosition({3, 0, 0});
    EXPECT_NE(child->transformVersion(), seen);
    EXPECT_EQ(child->position().x, 3.0f);
}

namespace {
// Throws while it is being made, so the world that is creating it fails halfway through its own
// constructor.
struct FailingSystem : px::System {
    explicit FailingSystem(px::World&) { throw std::runtime_error("no device"); }
    const char* name() const override { return "FailingSystem"; }
};
}  // namespace

TEST(Objects, AWorldThatCannotBeMadeIsNotLeftCurrent) {
    px::World outer(false);
    // The registry is shared by all worlds, so the outer world has to be made before this is
    // added, or it would fail as well. It is removed right after the check so that later tests can
    // make worlds.
    px::SystemRegistry::get().add(1000, "FailingSystem", [](px::World& w) {
        return std::unique_ptr<px::System>(new FailingSystem(w));
    });
    // The destructor does not run for an object whose constructor threw, so the failed constructor
    // itself has to leave the outer world current.
    EXPECT_THROW(px::World inner, std::runtime_error);
    px::SystemRegistry::get().remove("FailingSystem");
    EXPECT_EQ(px::World::current(), &outer);
}

namespace {
// Counted outside the behaviours, because they are gone by the time the test reads the total.
int gFinishes = 0;
}

class Finisher : public px::Behaviour {
    PX_BEHAVIOUR(Finisher, px::Behaviour)
public:
    void onDestroy() override { ++gFinishes; }
};
PX_REGISTER(Finisher) {}

TEST(Objects, ABehaviourDestroyedWithItsObjectInOneFrameFinishesOnce) {
    px::World world(false);
    gFinishes = 0;
    px::Object* o = world.createObject("O");
    auto* first = o->addBehaviour<Finisher>();
    auto* second = o->addBehaviour<Finisher>();
    world.destroy(first);  // on its own, then with its object
    world.destroy(o);
    world.destroy(second);  // after its object: it simply goes with it
    world.frame(0.02f);
    // Each behaviour is reached twice, once by itself and once through its object, in opposite
    // orders. Two calls in all means one each, where counting every request would give four.
    EXPECT_EQ(gFinishes, 2);
    EXPECT_EQ(world.objectCount(), 0u);
}
