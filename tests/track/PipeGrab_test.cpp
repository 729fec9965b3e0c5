// What grabbing each pipe kind does to the hero from the real templates: held and thrown on,
// burned and thrown off, broken, killed; and the timing the kinds promise.
#include <functional>

#include "camera/ClassCamera.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/HeroDeathCause.h"
#include "hero/HeroRig.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "track/ClassActionHitPruzhina.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassActionHitTarakan.h"
#include "track/ClassFire.h"
#include "track/ClassRed.h"
#include "track/ClassRedBlack.h"
#include "track/ClassSteklo.h"
#include "track/ClassTrubaOsk.h"

namespace {
// Grabs one pipe of each kind with a freshly spawned hero and sorts the result into thrown on,
// burned or killed. A table gives the pipe kind, a hook that sets up pipe and hero, and the
// outcome; a single loop plays the same grab for each row and then checks the branch that fits.
// Event counts and death causes are global, so they are cleared before each row, after the old
// objects have gone.
uint64_t posts(const std::string& name) {
    const auto& counts = NotificationCenter::GetI()->postCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

// Thrown and Burned both leave him alive; what parts them is whether his hands opened while the
// finger was still down.
enum class Outcome {
    Thrown,  // held until the finger lifts, then thrown on
    Burned,  // pink, and thrown off by the pipe with the finger still down
    Killed,  // the death is decided
};
}  // namespace

class PipeGrab : public HeroRig {
protected:
    void SetUp() override {
        HeroRig::SetUp();
        NotificationCenter::GetI()->resetPostCounts();
        HeroDeathCause::clear();
        world.createObject("Main Camera")->addBehaviour<ClassCamera>();
        manager = world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
    }
    // The rig, the manager and the handle must all refer to the same hero, so a spawn sets the
    // three together.
    ClassHeroGameAnimations* spawnManagedHero() {
        spawnHero();
        manager->hero = hero;
        heroHandle = hero;
        return hero;
    }
    // Turns false as soon as the death is decided, while the hero's object may still exist for
    // some frames.
    bool alive() const {
        ClassHeroGameAnimations* h = heroHandle.get();
        return h && !h->diedController->isWillDie;
    }
    ClassActionHitRed* red() { return hero->actionHitRed.get(); }

    ClassHeroControlManager* manager = nullptr;
    px::Handle<ClassHeroGameAnimations> heroHandle;
};

// Hooks run after both pipe and hero exist and before the 20 settling frames, so they can change
// either one ahead of the grab.
TEST_F(PipeGrab, EachKindHasItsConsequence) {
    using Prepare = std::function<void(ClassTruba&, ClassHeroGameAnimations&)>;
    struct Case {
        std::string name;
        std::string kind;
        Prepare prepare;
        Outcome outcome;
        std::string cause;  // for a death: what the report names
    };
    const Prepare none = [](ClassTruba&, ClassHeroGameAnimations&) {};
    const std::vector<Case> cases = {
        {"concrete", "concrete", none, Outcome::Thrown, ""},
        {"spring", "spring", none, Outcome::Thrown, ""},
        {"glass", "glass", none, Outcome::Thrown, ""},
        {"finish", "finish", none, Outcome::Thrown, ""},
        {"red, first burn", "red", none, Outcome::Burned, ""},
        {"red while pink", "red",
         [](ClassTruba&, ClassHeroGameAnimations& h) { h.actionHitRed->countRedTouched = 1; },
         Outcome::Killed, "ClassRed"},
        {"red made safe", "red",
         [](ClassTruba& t, ClassHeroGameAnimations&) { static_cast<ClassRed&>(t).stopAnimSafe(); },
         Outcome::Thrown, ""},
        {"red-black while black", "red_black",
         [](ClassTruba& t, ClassHeroGameAnimations&) {
             auto& rb = static_cast<ClassRedBlack&>(t);
             // Pending timed calls are dropped first, so none of them can turn the pipe back. The
             // 100 s of black is set before the change starts and far outlasts the 1.4 s up to the
             // release.
             rb.cancelInvoke();
             rb.timeBlack = 100.0f;
             rb.startToBlack();
         },
         Outcome::Thrown, ""},
        {"red-black while red", "red_black",
         [](ClassTruba& t, ClassHeroGameAnimations&) { t.cancelInvoke(); }, Outcome::Burned, ""},
        {"red-black while red and pink", "red_black",
         [](ClassTruba& t, ClassHeroGameAnimations& h) {
             // Dropping the timed calls keeps the pipe from turning black during the settling
             // frames, so he surely grabs it red.
             t.cancelInvoke();
             h.actionHitRed->countRedTouched = 1;
         },
         Outcome::Killed, "ClassRedBlack"},
        {"red, a cockroach killed in the same grab", "red",
         [](ClassTruba&, ClassHeroGameAnimations& h) { h.actionHitTarakan->isHitTarakan = true; },
         Outcome::Thrown, ""},
        {"laser", "laser", none, Outcome::Killed, "ClassLazer"},
        {"laser, a cockroach killed in the same grab", "laser",
         [](ClassTruba&, ClassHeroGameAnimations& h) { h.actionHitTarakan->isHitTarakan = true; },
         Outcome::Thrown, ""},
        {"laser, immortal hero", "laser",
         [](ClassTruba&, ClassHeroGameAnimations& h) { h.diedController->setImmortal(true); },
         Outcome::Thrown, ""},
        {"fire", "fire",
         [](ClassTruba& t, ClassHeroGameAnimations&) {
             // The cast is unchecked and holds only because this row's kind is "fire"; change the
             // two together.
             auto& fire = static_cast<ClassFire&>(t);
             fire.isAllowDefouldSounds = true;
             fire.startAnimFire();
         },
         Outcome::Killed, "ClassFire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sweep also takes what earlier rows left at the root, such as the heroOsk object that
        // the glass check finds by name.
        for (px::Object* r : std::vector<px::Object*>(world.roots()))
            if (r->name() != "Main Camera" && r->name() != "HeroControlManager")
                world.destroy(r);
        step(1);
        NotificationCenter::GetI()->resetPostCounts();
        HeroDeathCause::clear();
        ClassTruba* pipe = spawnPipe(c.kind);
        // The pipe is looked up again through this handle after the throw, when it may no longer
        // exist.
        px::Handle<ClassTruba> pipeHandle = pipe;
        spawnManagedHero();
        c.prepare(*pipe, *hero);
        step(20);  // a red-black pipe has turned black by now
        tapDown();
        // The finger stays down for 1 s: past the longest hold (the spring's 0.5 s).
        bool openedWithFingerDown = false;
        for (int i = 0; i < 50 && alive(); ++i) {
            step(1);
            // Once true it stays true, so hands that open and close again within the second are
            // still caught. It also means that a thrown hero's hands must be closed by the first
            // frame after the press.
            openedWithFingerDown = openedWithFingerDown || !tap()->isHandsClose;
        }
        if (c.outcome == Outcome::Killed) {
            // The loop above stops when the death is decided; these 40 steps, 0.8 s, give the body
            // time to break up.
            for (int i = 0; i < 40 && heroHandle.get(); ++i)
                step(1);
            EXPECT_EQ(posts(ClassEventsName::HERO_WILL_DIED), 1u);
            EXPECT_EQ(posts(ClassEventsName::HERO_DIED), 1u);
            EXPECT_EQ(heroHandle.get(), nullptr);  // broken into his parts
            ASSERT_FALSE(HeroDeathCause::all().empty());
            EXPECT_EQ(HeroDeathCause::all().back(), c.cause);
            continue;
        }
        ASSERT_TRUE(alive());
        EXPECT_EQ(posts(ClassEventsName::HERO_WILL_DIED), 0u);
        if (c.outcome == Outcome::Burned) {
            EXPECT_TRUE(openedWithFingerDown);
            // The finger stayed down for the whole second, yet only one burn may be counted.
            EXPECT_EQ(red()->countRedTouched, 1);
            // A plain red pipe must have become safe after burning him; the red-black kind is
            // exempt from that check.
            EXPECT_TRUE(pipe->isSafeTruba || c.kind == "red_black");
            tapUp();
            step(1);
            continue;
        }
        EXPECT_FALSE(openedWithFingerDown);
        EXPECT_TRUE(tap()->isHandsClose);
        EXPECT_TRUE(body()->isKinematic());  // hanging on the pipe
        EXPECT_EQ(red()->countRedTouched, 0);
        // The height is read before the release, as the throw is measured from it. Ten frames are
        // 0.2 s, and a speed still above 5 at their end fits a climb of more than 1 unit.
        const float y0 = hero->object()->position().y;
        tapUp();
        step(10);
        EXPECT_GT(body()->velocity().y, 5.0f) << "thrown on";
        EXPECT_GT(hero->object()->position().y, y0 + 1.0f);
        if (c.kind == "glass") {
            // If the pipe is gone the handle gives null, the cast passes null on, and the ASSERT
            // stops the test before it is used.
            auto* glass = dynamic_cast<ClassSteklo*>(pipeHandle.get());
            ASSERT_NE(glass, nullptr);
            EXPECT_TRUE(glass->isBreaked);
            px::Object* shards = world.findRoot("heroOsk");
            ASSERT_NE(shards, nullptr);
            EXPECT_EQ(shards->getBehavioursInChildren<ClassTrubaOsk>().size(), 12u);
            // Together the two counts show that the pieces left the pipe: twelve hang under the
            // separate root and none remains below the glass.
            EXPECT_TRUE(glass->object()->getBehavioursInChildren<ClassTrubaOsk>(true).empty());
        }
        // The counters were reset before the pipe was spawned, so this covers the grab and the
        // throw together: one post for the finish pipe, none for the other kinds.
        if (c.kind == "finish")
            EXPECT_EQ(posts(ClassEventsName::HERO_HIT_FINISHTRUBA), 1u);
        else
            EXPECT_EQ(posts(ClassEventsName::HERO_HIT_FINISHTRUBA), 0u);
    }
}
