// The auto-play tester: when it taps, when it holds back for a burning or laser pipe in its
// volume, what it does after a win with and without a win panel on screen, and that it leaves the
// bus clean when it goes.
#include <gtest/gtest.h>

#include <vector>

#include "LevelSceneRig.h"
#include "core/ClassEventsName.h"
#include "core/ClassSensorTouch.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassPositionController.h"
#include "modes/devtools/ClassAutoTester.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "track/ClassFishka.h"
#include "track/ClassTruba.h"

namespace {

// The level scene with its tester, every tap of the tester noted at the fixed step it came.
class AutoTester : public LevelSceneRig {
protected:
    std::vector<int> downs;
    std::vector<int> ups;
    std::vector<int> fallingSteps;  // steps at whose end the hero was on his way down
    std::vector<int> wins;          // steps at which the hero reached a level's end
    int steps = 0;

    ClassAutoTester* bot() const {
        px::Object* o = manager ? manager->autoTester.get() : nullptr;
        return o ? o->getBehaviour<ClassAutoTester>() : nullptr;
    }
    void play(int fixedSteps) {
        for (int i = 0; i < fixedSteps; ++i) {
            const uint64_t down = posts(ClassSensorTouch::EVENT_TAP_DOWN);
            const uint64_t up = posts(ClassSensorTouch::EVENT_TAP_UP);
            const uint64_t won = posts(ClassEventsName::HERO_TOUCH_JUMPER);
            step(1);
            ++steps;
            if (posts(ClassSensorTouch::EVENT_TAP_DOWN) > down)
                downs.push_back(steps);
            if (posts(ClassSensorTouch::EVENT_TAP_UP) > up)
                ups.push_back(steps);
            if (posts(ClassEventsName::HERO_TOUCH_JUMPER) > won)
                wins.push_back(steps);
            const ClassHeroGameAnimations* h = manager->hero.get();
            const ClassPositionController* p = h ? h->positionController.get() : nullptr;
            if (p && p->cours == -1)
                fallingSteps.push_back(steps);
        }
    }
    static bool anyBetween(const std::vector<int>& at, int from, int to) {
        for (int s : at)
            if (s >= from && s < to)
                return true;
        return false;
    }
    bool fellBetween(int from, int to) const { return anyBetween(fallingSteps, from, to); }
    bool wonBetween(int from, int to) const { return anyBetween(wins, from, to); }
};

TEST_F(AutoTester, TakesTheHeroTapsAndHoldsForItsTimes) {
    startAt(0);
    ASSERT_NE(bot(), nullptr);
    EXPECT_FALSE(ClassAutoTester::isOn(*manager)) << "a player's game starts without it";
    ASSERT_TRUE(ClassAutoTester::setOn(*manager, true));
    play(ClassAutoTester::kStepsBeforeFirstTake + 1);
    ClassHeroGameAnimations* hero = manager->hero.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(bot()->riddenHero(), hero);
    EXPECT_EQ(bot()->object()->parent(), hero->trigger->object()) << "it rides in his hands";
    play(1200);
    ASSERT_GE(downs.size(), 3u);
    int falls = 0;
    EXPECT_NEAR(downs[0],
                ClassAutoTester::kStepsBeforeFirstTake + ClassAutoTester::kStepsBeforeFirstTap, 1);
    for (size_t i = 0; i < ups.size() && i < downs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(ups[i] - downs[i], ClassAutoTester::kMinHoldSteps);
        EXPECT_LT(ups[i] - downs[i], ClassAutoTester::kMaxHoldSteps);
        // Up the tower the next press waits for the top of the throw, or, for a hero who does
        // not fall, for longer than any throw takes; after a win the tester takes the hero anew
        // and its first press comes by its own count instead.
        if (i + 1 < downs.size() && !wonBetween(ups[i], downs[i + 1])) {
            const bool fell = fellBetween(ups[i], downs[i + 1]);
            falls += fell ? 1 : 0;
            EXPECT_TRUE(fell || downs[i + 1] - ups[i] >= ClassAutoTester::kMaxFallWaitSteps);
        }
    }
    EXPECT_GE(falls, 3) << "the first level's throws each wait for the fall";
}

TEST_F(AutoTester, DownTheTowerItWaitsSomeStepsInsteadOfTheFall) {
    startAt(0);
    ASSERT_TRUE(ClassAutoTester::setOn(*manager, true));
    play(ClassAutoTester::kStepsBeforeFirstTake + ClassAutoTester::kStepsBeforeFirstTap + 1);
    ASSERT_EQ(downs.size(), 1u);
    manager->isModeMoveToDown = true;
    play(ClassAutoTester::kMaxHoldSteps + ClassAutoTester::kMaxDownWaitSteps + 2);
    ASSERT_GE(ups.size(), 1u);
    ASSERT_GE(downs.size(), 2u);
    EXPECT_GE(downs[1] - ups[0], ClassAutoTester::kMinDownWaitSteps);
    EXPECT_LE(downs[1] - ups[0], ClassAutoTester::kMaxDownWaitSteps);
}

// A hero who comes to rest after a lift (on a lift, a plate) never falls: the tester grabs again
// once a throw would long have reached its top, instead of waiting for good.
TEST_F(AutoTester, AHeroWhoNeverFallsIsGrabbedAgainAfterAWhile) {
    startAt(0);
    ASSERT_TRUE(ClassAutoTester::setOn(*manager, true));
    for (int i = 0; i < 400 && ups.empty(); ++i)
        play(1);
    ASSERT_EQ(ups.size(), 1u);
    manager->hero->setBodyKinematic(true);
    play(ClassAutoTester::kMaxFallWaitSteps + 5);
    EXPECT_FALSE(fellBetween(ups[0], steps));
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_GE(downs[1] - ups[0], ClassAutoTester::kMaxFallWaitSteps);
}

// After a win the tester presses next on the win panel, as the player would, and the level
// scene waits for that press. A scene without a win panel goes on by itself: then the tester
// presses nothing (a press would skip a level). Either way it rides the hero again one level on.
struct WinCase {
    const char* name;
    bool withPanel;
};

class AutoTesterAfterAWin : public AutoTester, public ::testing::WithParamInterface<WinCase> {};

TEST_P(AutoTesterAfterAWin, GoesOneLevelOnAndRidesAgain) {
    startAt(0);
    if (!GetParam().withPanel)
        module->prefPanelWin = px::AssetRef{};
    ASSERT_TRUE(ClassAutoTester::setOn(*manager, true));
    for (int i = 0; i < 6000 && wins.empty(); ++i)
        play(1);
    ASSERT_EQ(wins.size(), 1u) << "the tester wins the first level";
    const int won = wins[0];
    play(ClassAutoTester::kStepsBeforeWinPanel - 1);
    EXPECT_EQ(module->isPanelWinShown(), GetParam().withPanel);
    if (GetParam().withPanel) {
        EXPECT_EQ(module->curLevel, 0) << "the next level waits for the panel's press";
    }
    play(ClassAutoTester::kStepsBeforeRideAgain + ClassAutoTester::kStepsBeforeFirstTap + 40);
    EXPECT_FALSE(module->isPanelWinShown());
    EXPECT_EQ(logged("ClassAutoTester pressNextOnWinPanel panel=none shown"),
              !GetParam().withPanel);
    EXPECT_EQ(module->curLevel, 1) << "one level on, not two";
    EXPECT_EQ(bot()->riddenHero(), manager->hero.get());
    EXPECT_GT(downs.back(),
              won + ClassAutoTester::kStepsBeforeWinPanel + ClassAutoTester::kStepsBeforeRideAgain);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoTesterAfterAWin,
                         ::testing::Values(WinCase{"WithTheWinPanel", true},
                                           WinCase{"WithoutAWinPanel", false}),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AutoTester, GoesWithAllItsSubscriptions) {
    startAt(0);
    ASSERT_TRUE(ClassAutoTester::setOn(*manager, true));
    play(2);
    NotificationCenter* bus = NotificationCenter::GetI();
    // A death leaves it waiting for the next hero: every one of its subscriptions is on.
    bot()->eventHeroDied(nullptr);
    const std::vector<std::string> names = {ClassEventsName::HERO_DIED,
                                            ClassEventsName::HERO_TOUCH_JUMPER,
                                            ClassEventsName::HERO_CREATING_AND_READYPLAY};
    std::vector<size_t> before;
    for (const std::string& name : names)
        before.push_back(bus->subscriberCount(name));
    world.destroy(bot()->object());
    play(1);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(bus->subscriberCount(names[i]), before[i] - 1) << names[i];
}

// The safety rule on a fixture: the volume alone, and pipes and items put into it.
enum class Thing { SafePipe, FirePipe, SafeItem, UnsafeItem };

struct SafetyCase {
    const char* name;
    std::vector<Thing> things;  // made in this order, so their contacts come in this order
    bool safe;
};

class AutoTesterSafety : public ::testing::TestWithParam<SafetyCase> {
protected:
    px::World world;
    void SetUp() override {
        px::Log::setMuted(true);
        NotificationCenter::GetI()->clearCallbacks();
    }
    void TearDown() override {
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setMuted(false);
    }
    ClassAutoTester* makeBot() {
        px::Object* o = world.createObject("AutoTester");
        px::Rigidbody* body = o->addBehaviour<px::Rigidbody>();
        body->setKinematic(true);
        body->setUseGravity(false);
        o->addBehaviour<px::BoxCollider>()->setTrigger(true);
        return o->addBehaviour<ClassAutoTester>();
    }
    px::Object* make(Thing thing) {
        px::Object* o = world.createObject("Thing");
        o->addBehaviour<px::BoxCollider>();
        switch (thing) {
            case Thing::SafePipe:
            case Thing::FirePipe:
                o->addBehaviour<ClassTruba>()->isSafeTruba = thing == Thing::SafePipe;
                break;
            case Thing::SafeItem:
            case Thing::UnsafeItem:
                o->addBehaviour<ClassFishka>()->isSafe = thing == Thing::SafeItem;
                break;
        }
        return o;
    }
};

TEST_P(AutoTesterSafety, TheVolumeIsSafeOnlyWithNothingUnsafeInIt) {
    ClassAutoTester* bot = makeBot();
    std::vector<px::Object*> things;
    for (Thing t : GetParam().things)
        things.push_back(make(t));
    for (int i = 0; i < 3; ++i) {
        world.frame(0.02f);
        // Each step's own contacts decide: the fixed step's fresh start comes before them.
        EXPECT_EQ(bot->safePlace(), GetParam().safe) << "step " << i;
    }
    for (px::Object* o : things)
        o->setPosition({0.0f, 50.0f, 0.0f});
    world.frame(0.02f);
    world.frame(0.02f);
    EXPECT_TRUE(bot->safePlace()) << "with everything gone, the next step is safe again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoTesterSafety,
    ::testing::Values(SafetyCase{"Empty", {}, true},
                      SafetyCase{"SafePipe", {Thing::SafePipe}, true},
                      SafetyCase{"FirePipe", {Thing::FirePipe}, false},
                      SafetyCase{"SafeItem", {Thing::SafeItem}, true},
                      SafetyCase{"UnsafeItem", {Thing::UnsafeItem}, false},
                      SafetyCase{"FirePipeThenSafeItem", {Thing::FirePipe, Thing::SafeItem}, false},
                      SafetyCase{"SafeItemThenFirePipe", {Thing::SafeItem, Thing::FirePipe}, false},
                      SafetyCase{
                          "SafePipeThenUnsafeItem", {Thing::SafePipe, Thing::UnsafeItem}, false}),
    [](const ::testing::TestParamInfo<SafetyCase>& info) { return std::string(info.param.name); });

}  // namespace
