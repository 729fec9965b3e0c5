// Item kinds shown and hidden as a group on the track being played: helicopters while one
// carries the hero, shells while he wears the hand shield, every magnet at once, fire-shield
// items while he wears the fire shield; the shells of a tower built for a shielded hero; the
// direction pass that each climb starts.
#include "camera/ClassCamera.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorFishkasRnd.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/StructFishka.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/HeroRig.h"
#include "scenario/ClassMoveToJumper.h"
#include "track/ClassActionHitMagnit.h"
#include "track/ClassActionHitVertolet.h"
#include "track/ClassActionProtector.h"
#include "track/ClassActionProtectorFire.h"
#include "track/ClassAptechka.h"
#include "track/ClassMagnitFishka.h"
#include "track/ClassShell.h"
#include "track/ClassShellFire.h"
#include "track/ClassVertoletFishka.h"

// Builds a small track with three items of one kind, or clones a real level, and checks which
// items are switched on as a power starts and ends. trackWith() makes its track the column's
// current one, which the group switches work on, and the tests then call the touch and
// end-of-power methods directly instead of waiting for a collision or a bus event. The expected
// lists follow the order of the pipes. In the helicopter, shell and magnet tests a pipe is hidden
// midway, because its item is treated differently from those on visible pipes.
class ItemGroups : public HeroRig {
protected:
    void SetUp() override {
        HeroRig::SetUp();
        world.createObject("Main Camera")->addBehaviour<ClassCamera>();
        manager = world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
        column = world.createObject("Column")->addBehaviour<ClassComplexManager>();
        spawnHero(40.0f);
        manager->hero = hero;
        body()->setKinematic(true);
    }
    // A track of the column with three concrete pipes, each carrying one item of the kind.
    template <class T>
    std::vector<T*> trackWith(const std::string& item) {
        px::Object* track = world.createObject("Track");
        auto* creator = track->addBehaviour<ClassCreatorTrubsRnd>();
        creator->creatorFishkasRnd =
            world.createObject("Fishkas", track)->addBehaviour<ClassCreatorFishkasRnd>();
        // Has to be set before an item is touched: taking one hides the others of its kind on the
        // current track.
        column->currentTrack = creator;
        std::vector<T*> items;
        for (int i = 0; i < 3; ++i) {
            ClassTruba* pipe = spawnPipe("concrete", 4.0f * float(i));
            pipe->object()->setParent(track, true);
            pipe->initOnLevel(nullptr, false);
            pipe->createAndPlace(StructFishka(px::AssetRef{"templates/items/" + item}), true);
            items.push_back(pipe->object()->getBehaviourInChildren<T>(true));
        }
        step(1);
        return items;
    }
    // Reads each item's own switch and not whether it can be seen, so an item on a hidden pipe can
    // still count as shown.
    static std::vector<bool> shown(const std::vector<ClassFishka*>& items) {
        std::vector<bool> out;
        for (ClassFishka* f : items)
            out.push_back(f->object()->activeSelf());
        return out;
    }
    template <class T>
    static std::vector<ClassFishka*> asItems(const std::vector<T*>& items) {
        // A vector of T* does not convert to a vector of ClassFishka*, so the pointers are
        // converted one by one.
        return std::vector<ClassFishka*>(items.begin(), items.end());
    }

    ClassHeroControlManager* manager = nullptr;
    ClassComplexManager* column = nullptr;
};

TEST_F(ItemGroups, AfterAHelicopterRideOnlyTheHelicoptersOnHiddenPipesComeBack) {
    auto items = asItems(trackWith<ClassVertoletFishka>("helicopter"));
    items[0]->heroTouched(hero, nullptr);
    EXPECT_EQ(shown(items), (std::vector<bool>{false, false, false}));
    // The middle pipe goes out of view during the ride; coming back needs the ride over.
    items[1]->object()->parent()->setActive(false);
    // Two ways back are tried while the ride is still on: the group call shows the item on the
    // hidden pipe, while the single call on the third item, whose pipe is visible, leaves it
    // hidden.
    ClassCreatorFishkasRnd::SetActiveTypeFishInDeactiveTrubs<ClassVertoletFishka>();
    items[2]->setActiveFishkaOnChangedCoursMove(true);
    EXPECT_EQ(shown(items), (std::vector<bool>{false, true, false})) << "the hidden pipe's item";
    // Switched off by hand, so that its return below can only come from the end of the ride.
    items[1]->object()->setActive(false);
    hero->actionHitVertolet->VERTOLET_PLAY_OVER(nullptr);
    EXPECT_FALSE(hero->actionHitVertolet->isActivate);
    EXPECT_EQ(shown(items), (std::vector<bool>{false, true, false}));
}

TEST_F(ItemGroups, TheHandShieldTakesTheShellsOfTheTrackAndGivesThemBackOnHiddenPipes) {
    struct Case {
        bool isShellAlwaysActive;
        std::vector<bool> whileWorn;
        std::vector<bool> afterwards;
    };
    // As a group, all three shells go when one is taken and only the one on the hidden pipe
    // returns. When always active, only the taken shell goes, and it returns even though its pipe
    // is visible.
    for (const Case& c : {Case{false, {false, false, false}, {false, true, false}},
                          Case{true, {false, true, true}, {true, true, true}}}) {
        SCOPED_TRACE(c.isShellAlwaysActive ? "always active" : "as a group");
        // Loops over a copy of the roots, so that destroying the last case's track cannot disturb
        // the loop.
        for (px::Object* r : std::vector<px::Object*>(world.roots()))
            if (r->name() == "Track")
                world.destroy(r);
        step(1);
        auto items = asItems(trackWith<ClassShell>("shell"));
        column->currentTrack->creatorFishkasRnd->isShellAlwaysActive = c.isShellAlwaysActive;
        items[0]->heroTouched(hero, nullptr);
        EXPECT_TRUE(hero->actionHitProtector->isSelected);
        EXPECT_EQ(shown(items), c.whileWorn);
        items[1]->object()->parent()->setActive(false);
        hero->actionHitProtector->setActivate(false);
        EXPECT_EQ(shown(items), c.afterwards);
    }
}

TEST_F(ItemGroups, TakingOneMagnetHidesEveryMagnetAndTheSpentFieldBringsBackThoseOnHiddenPipes) {
    auto items = asItems(trackWith<ClassMagnitFishka>("magnet"));
    // Takes the last magnet and later hides the first pipe, so the result cannot hang on the taken
    // item being first.
    items[2]->heroTouched(hero, nullptr);
    EXPECT_EQ(shown(items), (std::vector<bool>{false, false, false}));
    items[0]->object()->parent()->setActive(false);
    step(101);  // the field's life
    EXPECT_FALSE(hero->actionHitMagnit->isActivate);
    EXPECT_EQ(shown(items), (std::vector<bool>{true, false, false}));
}

TEST_F(ItemGroups, AFireShieldItemMadeWhileTheHeroWearsTheFireShieldHidesItself) {
    hero->actionHitProtectorFire->setActivate(true);
    auto items = asItems(trackWith<ClassShellFire>("shell_fire"));
    EXPECT_EQ(shown(items), (std::vector<bool>{true, true, true}));
    // trackWith() has already run one step with the items still shown; they hide themselves within
    // these two more.
    step(2);
    EXPECT_EQ(shown(items), (std::vector<bool>{false, false, false}));
    // All three return although no pipe was hidden, unlike the helicopters and magnets.
    hero->actionHitProtectorFire->FIRE_PROTECTOR_BREAKED(nullptr);
    EXPECT_EQ(shown(items), (std::vector<bool>{true, true, true}));
}

TEST_F(ItemGroups, ATowerBuiltForAShieldedHeroHasItsShellsPutAway) {
    for (bool shielded : {false, true}) {
        SCOPED_TRACE(shielded ? "shielded" : "not shielded");
        hero->actionHitProtector->setActivate(shielded);
        px::Object* track = world.cloneTemplate("templates/levels/house1/level05");
        auto* creator = track->getBehaviour<ClassCreatorTrubsRnd>();
        creator->init();
        creator->activate(false);
        // The search includes inactive objects; without that, the shells put away for the shielded
        // hero would not be found.
        std::vector<ClassShell*> shells = track->getBehavioursInChildren<ClassShell>(true);
        ASSERT_FALSE(shells.empty());
        for (ClassShell* shell : shells)
            EXPECT_EQ(shell->object()->activeSelf(), !shielded);
        world.destroy(track);
        step(1);
    }
}

TEST_F(ItemGroups, EachClimbStartsTheDirectionPass) {
    px::Object* track = world.cloneTemplate("templates/levels/house1/level03");
    auto* creator = track->getBehaviour<ClassCreatorTrubsRnd>();
    creator->init();
    creator->activate(false);
    step(2);
    auto* kit = track->getBehaviourInChildren<ClassAptechka>(true);
    ASSERT_NE(kit, nullptr) << "the kit on the last pipe";
    ASSERT_TRUE(kit->isHideOnMoveDown);
    EXPECT_FALSE(kit->object()->activeSelf()) << "a kit hides itself";
    // The level's climb (after its intro) starts.
    auto* climb = track->getBehaviourInChildren<ClassMoveToJumper>(true);
    ASSERT_NE(climb, nullptr);
    // Starts the climb directly instead of playing the intro first; the kit, hidden until now, has
    // two steps to react.
    climb->activate(hero);
    step(2);
    EXPECT_TRUE(kit->object()->activeSelf()) << "shown for a climb upwards";
}
