// What touching each item does to the hero, from the real templates: the hero closes his hands
// on a concrete pipe with the item at its centre, in reach, and the item's consequence follows.
#include <functional>

#include "camera/ClassCamera.h"
#include "camera/ClassEffectManager.h"
#include "generation/StructFishka.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroShitFire.h"
#include "hero/HeroDeathCause.h"
#include "hero/HeroRig.h"
#include "modes/ClassStarsManager.h"
#include "platform/physics/BoxCollider.h"
#include "track/ClassActionHitMagnit.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassActionHitVertolet.h"
#include "track/ClassActionProtector.h"
#include "track/ClassActionProtectorFire.h"
#include "track/ClassAptechka.h"
#include "track/ClassFishka.h"
#include "track/ClassHandProtector.h"
#include "track/ClassMagnitSphere.h"
#include "track/ClassStarUpForTake.h"
#include "track/ClassVertolet.h"

namespace {
// Puts an item on a concrete pipe from the real templates, lets the hero grab that pipe, and reads
// what the touch left behind. The evidence is the count of posted events, the recorded death
// causes, the state of the hero's own components, and handles to objects that may be gone. Event
// counts, death causes and the star wallet are global, so clearStage resets the first two before a
// case, and the tests that count stars empty the wallet themselves. The last test needs neither
// pipe nor hero: it calls the star's trigger handler directly.
uint64_t posts(const std::string& name) {
    const auto& counts = NotificationCenter::GetI()->postCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}
}  // namespace

class ItemTouch : public HeroRig {
protected:
    // The camera and the control manager are made once and serve the whole test. clearStage spares
    // them by these exact names, so a renamed object would be destroyed before the first case.
    void SetUp() override {
        HeroRig::SetUp();
        world.createObject("Main Camera")->addBehaviour<ClassCamera>();
        manager = world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
    }
    void clearStage() {
        // The root list is copied first, because destroying objects while walking the live list
        // could invalidate the loop.
        for (px::Object* r : std::vector<px::Object*>(world.roots()))
            if (r->name() != "Main Camera" && r->name() != "HeroControlManager")
                world.destroy(r);
        // The frame runs before the resets, so that whatever the old objects post while they go is
        // not counted against the next case.
        step(1);
        NotificationCenter::GetI()->resetPostCounts();
        HeroDeathCause::clear();
    }
    // A concrete pipe with the item at its centre, at the height of the hero's hands.
    ClassFishka* spawnItemOnPipe(const std::string& item) {
        ClassTruba* pipe = spawnPipe("concrete");
        pipe->initOnLevel(nullptr, false);
        StructFishka record(px::AssetRef{"templates/items/" + item});
        // A failed placement is recorded but does not stop the function, so the caller still has
        // to check the result for null.
        EXPECT_TRUE(pipe->createAndPlace(record, true)) << item;
        return pipe->object()->getBehaviourInChildren<ClassFishka>(true);
    }
    // Death shows in two ways: the flag is raised while the hero still exists, and later the
    // handle gives null. Both count as not alive.
    bool alive() const {
        ClassHeroGameAnimations* h = heroHandle.get();
        return h && !h->diedController->isWillDie;
    }

    ClassHeroControlManager* manager = nullptr;
    // Follows the current hero and turns null when he is destroyed, which the rig's plain pointer
    // cannot show.
    px::Handle<ClassHeroGameAnimations> heroHandle;
};

TEST_F(ItemTouch, EachItemHasItsConsequence) {
    using Hook = std::function<void(ClassHeroGameAnimations&)>;
    using Check = std::function<void(ClassHeroGameAnimations&, px::Handle<px::Object>)>;
    // The cause also selects the branch: a case with a cause ends before check is called, so the
    // saw and bomb can leave it empty. A case without a cause must supply one, since calling an
    // empty std::function throws.
    struct Case {
        std::string name;
        std::string item;
        Hook prepare;
        std::string deathCause;  // empty: he lives
        Check check;             // for the living: what the item left him with
    };
    const Hook none = [](ClassHeroGameAnimations&) {};
    const Hook shielded = [](ClassHeroGameAnimations& h) {
        h.actionHitProtector->setActivate(true);
    };
    const Check nothing = [](ClassHeroGameAnimations& h, px::Handle<px::Object>) {
        EXPECT_FALSE(h.actionHitProtector->isSelected);
        EXPECT_FALSE(h.actionHitMagnit->isActivate);
        EXPECT_FALSE(h.actionHitVertolet->isActivate);
    };
    // The blinking tells a shield that has just been spent from one just picked up: the hand
    // shield case below expects isSelected without isStartFlash.
    const Check shieldTookIt = [](ClassHeroGameAnimations& h, px::Handle<px::Object>) {
        EXPECT_TRUE(h.actionHitProtector->isSelected) << "on until the hands open";
        EXPECT_TRUE(h.actionHitProtector->isStartFlash) << "blinking";
    };
    const std::vector<Case> cases = {
        {"saw", "saw", none, "ClassPila", {}},
        {"bomb", "bomb", none, "ClassBomb", {}},
        {"saw, shielded", "saw", shielded, "", shieldTookIt},
        {"bomb, shielded", "bomb", shielded, "", shieldTookIt},
        {"first-aid kit after a burn", "aptechka",
         [](ClassHeroGameAnimations& h) {
             // He starts with one burn, so a zero afterwards can only come from the kit. The kits
             // are switched on here, after the item was spawned, so that finding it inactive later
             // is the work of the touch.
             h.actionHitRed->countRedTouched = 1;
             ClassAptechka::SetAllActiveDeactive(true);
         },
         "",
         [](ClassHeroGameAnimations& h, px::Handle<px::Object> item) {
             EXPECT_EQ(h.actionHitRed->countRedTouched, 0) << "burns mended";
             EXPECT_EQ(posts(ClassEventsName::STAR_TAKED), 1u);
             // ASSERT leaves only this lambda, not the test; it guards the dereference below.
             ASSERT_NE(item.get(), nullptr);
             EXPECT_FALSE(item->activeSelf()) << "every kit hidden";
         }},
        {"magnet", "magnet", none, "",
         [](ClassHeroGameAnimations& h, px::Handle<px::Object> item) {
             EXPECT_TRUE(h.actionHitMagnit->isActivate);
             EXPECT_NE(h.actionHitMagnit->magnitSphere.get(), nullptr) << "a field round him";
             // A magnet is switched off, not destroyed, so its handle still resolves. The star's
             // handle below must give null instead.
             EXPECT_FALSE(item->activeSelf());
         }},
        {"helicopter", "helicopter", none, "",
         [](ClassHeroGameAnimations& h, px::Handle<px::Object> item) {
             EXPECT_TRUE(h.actionHitVertolet->isActivate);
             EXPECT_NE(h.actionHitVertolet->vertolet.get(), nullptr);
             EXPECT_FALSE(item->activeSelf());
         }},
        {"hand shield", "shell", none, "",
         [](ClassHeroGameAnimations& h, px::Handle<px::Object> item) {
             EXPECT_TRUE(h.actionHitProtector->isSelected);
             EXPECT_FALSE(h.actionHitProtector->isStartFlash);
             EXPECT_TRUE(h.actionHitProtector->leftProtector->object()->activeSelf());
             EXPECT_FALSE(item->activeSelf());
         }},
        {"fire shield", "shell_fire", none, "",
         [](ClassHeroGameAnimations& h, px::Handle<px::Object> item) {
             EXPECT_TRUE(h.actionHitProtectorFire->isSelected);
             EXPECT_TRUE(h.actionHitProtectorFire->protector->object()->activeSelf());
             EXPECT_FALSE(item->activeSelf());
         }},
        {"star", "star",
         [](ClassHeroGameAnimations&) {
             // The wallet outlives a case, so it is emptied and set to 4. Ending at 5 shows that
             // one star was added, where a start from zero could not tell adding from setting.
             ClassStarsManager::GetI().deleteAll();
             ClassStarsManager::GetI().addStar(4);
         },
         "",
         [](ClassHeroGameAnimations&, px::Handle<px::Object> item) {
             EXPECT_EQ(ClassStarsManager::GetI().allCount(), 5) << "one more in the wallet";
             EXPECT_EQ(item.get(), nullptr) << "taken away";
         }},
        {"ceiling the hands bump", "ceiling", none, "",
         [&](ClassHeroGameAnimations& h, px::Handle<px::Object> item) {
             nothing(h, item);
             ASSERT_NE(item.get(), nullptr) << "only a rocket breaks it";
             EXPECT_TRUE(item->activeSelf());
         }},
        {"bazooka lying on a pipe", "bazooka", none, "", nothing},
        {"jump mark", "jump", none, "", nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearStage();
        ClassFishka* item = spawnItemOnPipe(c.item);
        ASSERT_NE(item, nullptr);
        // Taken before the grab, because some items are destroyed by it and the plain item pointer
        // would then dangle.
        px::Handle<px::Object> itemObject = item->object()->handle();
        spawnHero();
        // clearStage destroyed the previous hero, so the manager and the handle must both be
        // pointed at the new one before the finger goes down.
        manager->hero = hero;
        heroHandle = hero;
        c.prepare(*hero);
        step(2);
        tapDown();
        // A saw's death takes longest: 0.7 s to the cut, then the collapse of 60 fixed steps.
        const int steps = c.deathCause.empty() ? 40 : 120;
        // At 0.02 s a step, the saw's 0.7 s is 35 steps and the collapse 60 more: 95 of the 120
        // allowed. A living hero gets all 40 steps, 0.8 s.
        for (int i = 0; i < steps && heroHandle.get(); ++i)
            step(1);
        if (!c.deathCause.empty()) {
            EXPECT_EQ(posts(ClassEventsName::HERO_DIED), 1u);
            EXPECT_EQ(heroHandle.get(), nullptr) << "broken into his parts";
            ASSERT_FALSE(HeroDeathCause::all().empty());
            EXPECT_EQ(HeroDeathCause::all().back(), c.deathCause);
            // The hero is gone here, so the checks below, which dereference him, must not run.
            continue;
        }
        ASSERT_TRUE(alive());
        EXPECT_EQ(posts(ClassEventsName::HERO_WILL_DIED), 0u);
        EXPECT_TRUE(tap()->isHandsClose) << "holding the pipe";
        c.check(*hero, itemObject);
        // The finger is lifted so that the next case begins with a fresh press.
        tapUp();
        step(1);
    }
}

// The star above a track's top: the hero flying into it takes one star, once, tells the climb,
// and the star goes nine fixed steps later.
TEST_F(ItemTouch, TheStarAboveTheTopIsTakenOnceAndGoes) {
    clearStage();
    ClassStarsManager::GetI().deleteAll();
    px::Object* starObject = world.createObject("StarUp");
    ClassStarUpForTake* star = starObject->addBehaviour<ClassStarUpForTake>();
    px::Handle<px::Object> starHandle = starObject->handle();
    step(1);
    EXPECT_EQ(ClassStarUpForTake::StarUpForTake, star);
    px::Object* stranger = world.createObject("Shard");
    px::Object* player = world.createObject("HeroBody");
    player->setTag("Player");
    auto* strangerCollider = stranger->addBehaviour<px::BoxCollider>();
    auto* playerCollider = player->addBehaviour<px::BoxCollider>();
    // Calling the handler by hand takes physics out of the test: no bodies or overlaps are needed,
    // and the tag is the difference that counts.
    star->onTriggerEnter(*strangerCollider);
    EXPECT_EQ(posts(ClassEventsName::STAR_ON_UP_TAKED), 0u) << "only the hero takes it";
    star->onTriggerEnter(*playerCollider);
    // The second entry comes while the star still exists, so it must be ignored for the count and
    // the wallet to stay at one.
    star->onTriggerEnter(*playerCollider);
    EXPECT_EQ(posts(ClassEventsName::STAR_ON_UP_TAKED), 1u);
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), 1);
    // With nine steps this runs eight and the star must still be there; the two after it make ten,
    // one past its end.
    step(ClassStarUpForTake::kStepsBeforeGone - 1);
    EXPECT_NE(starHandle.get(), nullptr);
    step(2);
    EXPECT_EQ(starHandle.get(), nullptr);
    // The static pointer must be cleared with the star, or later readers would follow it to a
    // destroyed object.
    EXPECT_EQ(ClassStarUpForTake::StarUpForTake, nullptr);
}
