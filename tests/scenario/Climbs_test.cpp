// What ends each kind of climb, on a track of known height with the real hero.
#include "ScenarioRig.h"
#include "core/ClassSensorTouch.h"
#include "hero/ClassTapController.h"
#include "platform/physics/Rigidbody.h"
#include "scenario/ClassDownDirectionHero.h"
#include "scenario/ClassFragmentMoveToBattery.h"
#include "scenario/ClassToUpMoveMode_touch.h"
#include "scenario/ClassUpDirectionHero.h"
#include "scenario/ClassUpDirectionHeroContinous.h"

namespace {
const std::string& kOver = ClassEventsName::FRAGMENT_OVERPLAY;
const std::string& kComplete = ClassEventsName::FRAGMENT_LEVEL_COMPLETE;
const std::string& kOnTop = ClassEventsName::HERO_ON_TOP;
}  // namespace

class Climbs : public ScenarioRig {
protected:
    // The rig's own set-up comes first, because events, used right after it, belongs to the rig.
    void SetUp() override {
        ScenarioRig::SetUp();
        events->listen({kOver, kComplete, kOnTop, ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED,
                        ClassEventsName::HERO_FIRST_JUMP,
                        ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE});
    }
    // A climb of the given kind as the only fragment of a track of the given height, played
    // with a hero standing at heroY.
    template <class T>
    T* climb(float height, float heroY, const std::function<void(T&)>& settings = {}) {
        // Each call makes a new track, player and hero, and points levelPlayer and heroNow at
        // them. The settings run before activate() and play(), so the climb starts with them in
        // place.
        ClassCreatorTrubsRnd* t = track(height);
        levelPlayer = player(t->object());
        T* f = fragment<T>(levelPlayer, "Climb");
        // A default-made std::function tests false, so a climb without settings keeps its
        // defaults.
        if (settings)
            settings(*f);
        heroNow = spawnHero(heroY, t->object());
        levelPlayer->activate();
        levelPlayer->play(heroNow);
        return f;
    }
    // Only the height changes; x and z stay, so the hero keeps his place around the track.
    void moveHeroTo(float y) {
        glm::vec3 p = heroNow->object()->position();
        heroNow->object()->setPosition({p.x, y, p.z});
    }
    bool ended() const { return events->count(kOver) > 0; }

    ClassLevelPlayer* levelPlayer = nullptr;
    ClassHeroGameAnimations* heroNow = nullptr;
};

// ---- up, on a track of fixed height ----

TEST_F(Climbs, AConcreteGrabNearTheTopEndsAnUpClimb) {
    struct Case {
        float heroY;
        bool isEnd;
    };
    // On a track 300 high a grab at 295 ends the climb and one at 294 does not, so the limit lies
    // within the last five or six units.
    for (Case c : {Case{295.0f, true}, Case{294.0f, false}, Case{10.0f, false}}) {
        SCOPED_TRACE(c.heroY);
        auto* f = climb<ClassUpDirectionHero>(
            300.0f, c.heroY, [](ClassUpDirectionHero& u) { u.isLevelCompleteInOver = true; });
        // Drops what the start of the climb posted, so the counts below belong to the grab alone.
        events->seen.clear();
        post(ClassEventsName::HERO_HIT_BETON);
        EXPECT_EQ(ended(), c.isEnd);
        EXPECT_EQ(events->count(kComplete), c.isEnd ? 1 : 0);
        EXPECT_EQ(events->count(kOnTop), 0);
        if (c.isEnd) {
            EXPECT_FALSE(heroNow->tapController->isAllowMouseMode);
            EXPECT_FALSE(f->isAlive());
        }
        // Climbs that did not end would still hear the next case's grab, so all subscriptions are
        // dropped and the log subscribes again. The log never empties its list of names: six from
        // SetUp and three after each case make 15 of its 16 places, so another case would not fit.
        NotificationCenter::GetI()->clearCallbacks();
        events->listen({kOver, kComplete, kOnTop});
    }
}

TEST_F(Climbs, RisingAboveTheTopHoldsTheHeroThereAndEndsTheClimb) {
    climb<ClassUpDirectionHero>(300.0f, 290.0f);
    step(3);
    // Start events are cleared, because the whole list is compared below, order included.
    events->seen.clear();
    // The climb lets the hero go a little over the top: on a track of 300 he passes freely at
    // 301.9, and from 310 he is put back to 302.
    moveHeroTo(301.9f);
    step(2);
    EXPECT_FALSE(ended());
    moveHeroTo(310.0f);  // thrown by a spring
    step(1);
    EXPECT_EQ(events->seen, (std::vector<std::string>{kOnTop, kOver}));
    EXPECT_FLOAT_EQ(heroNow->object()->position().y, 302.0f);
    EXPECT_TRUE(heroNow->tapController->isHandsClose);
    EXPECT_FALSE(heroNow->tapController->isAllowMouseMode);
}

TEST_F(Climbs, OnATrackWithoutHeightAnUpClimbWatchesNothing) {
    // Height 0 stands for a track without a known top. Neither a grab nor a height of 1000 may end
    // the climb, and it has to stay active.
    auto* f = climb<ClassUpDirectionHero>(0.0f, 10.0f);
    post(ClassEventsName::HERO_HIT_BETON);
    moveHeroTo(1000.0f);
    step(3);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(f->isActive);
}

TEST_F(Climbs, AnUpClimbOnTheTopTouchIgnoresHeight) {
    climb<ClassUpDirectionHero>(300.0f, 299.0f,
                                [](ClassUpDirectionHero& u) { u.isTestTOUCHTop = true; });
    // At 299 this grab would end a climb that watches height, and so would the move to 400. With
    // isTestTOUCHTop set, only the touch event counts.
    post(ClassEventsName::HERO_HIT_BETON);
    moveHeroTo(400.0f);
    step(2);
    EXPECT_FALSE(ended());
    post(ClassEventsName::HERO_TOUCH_TOP);
    EXPECT_TRUE(ended());
    EXPECT_EQ(events->count(kComplete), 0);
}

// A death leaves the climb waiting; the hero of the restart can still reach the top.
TEST_F(Climbs, TheGoalWatchGoesOnWithTheHeroOfARestart) {
    climb<ClassUpDirectionHero>(300.0f, 100.0f);
    // The climb has to get through these steps with no hero at all, and without taking his absence
    // for an end.
    world.destroy(heroNow->object());
    step(5);
    EXPECT_FALSE(ended());
    heroNow = spawnHero(100.0f, levelPlayer->object()->parent());
    levelPlayer->replay();
    step(2);
    EXPECT_FALSE(ended());
    // 303 is past the limit of 302, so the new hero is pulled back just as the first would have
    // been.
    moveHeroTo(303.0f);
    step(1);
    EXPECT_TRUE(ended());
    EXPECT_FLOAT_EQ(heroNow->object()->position().y, 302.0f);
}

TEST_F(Climbs, AfterADeathTheClimbGoesOnOnceTheCameraIsBackAtTheNewHero) {
    const std::string& started = ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED;
    // The camera is made at height 0 and the new hero stands at 100, so it has a way to go before
    // the climb may start again.
    ClassCamera* cam = gameCamera({0.0f, 0.0f, -10.0f});
    climb<ClassUpDirectionHero>(300.0f, 100.0f);
    world.destroy(heroNow->object());
    step(1);
    heroNow = spawnHero(100.0f, levelPlayer->object()->parent());
    // Taps and the camera's stop flag are set by hand to the opposite of what is expected at the
    // end, so the final checks show that the climb changed them.
    heroNow->tapController->setIsAllowMouseMode(false);
    cam->isStopLookOnTarget = true;
    events->seen.clear();
    levelPlayer->replay();
    step(5);
    EXPECT_EQ(events->count(started), 0);  // the camera is still far from the hero
    EXPECT_FALSE(heroNow->tapController->isAllowMouseMode);
    // The start has to come within these 60 steps, and once only, though the camera may stay near
    // the hero for many of them.
    step(60);
    EXPECT_EQ(events->count(started), 1);
    EXPECT_TRUE(heroNow->tapController->isAllowMouseMode);
    EXPECT_FALSE(cam->isStopLookOnTarget);
    EXPECT_EQ(cam->target.get(), heroNow->object());
}

TEST_F(Climbs, AClimbHandsTheHeroToTheTapsAndTheFirstLiftIsTheFirstJump) {
    climb<ClassUpDirectionHero>(300.0f, 10.0f);
    EXPECT_TRUE(heroNow->tapController->isAllowMouseMode);
    EXPECT_EQ(events->count(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE), 1);
    EXPECT_EQ(events->count(ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED), 1);
    // Two lifts are posted, but only the first may count as the first jump.
    post(ClassSensorTouch::EVENT_TAP_UP);
    post(ClassSensorTouch::EVENT_TAP_UP);
    EXPECT_EQ(events->count(ClassEventsName::HERO_FIRST_JUMP), 1);
}

TEST_F(Climbs, AClimbSavesTheSafePlaceWhenItStarts) {
    // A place no hero of this test stands at, so a height of 42 can only come from the start of
    // the climb.
    manager()->safeLevelPosition = {9.0f, 9.0f, 9.0f};
    climb<ClassUpDirectionHero>(300.0f, 42.0f);
    EXPECT_FLOAT_EQ(manager()->safeLevelPosition.y, 42.0f);
}

// ---- up, with no fixed end ----

TEST_F(Climbs, AContinuousClimbWithoutAStarEndsWellAboveTheTrack) {
    auto* f = climb<ClassUpDirectionHeroContinous>(
        100.0f, 50.0f, [](ClassUpDirectionHeroContinous& u) { u.isLevelCompleteInOver = true; });
    // The end lies 8 above the track's height: 100 gives 108. Standing exactly at 108 does not end
    // the climb, 108.5 does.
    EXPECT_FLOAT_EQ(f->yTop, 108.0f);
    moveHeroTo(108.0f);
    step(2);
    EXPECT_FALSE(ended());
    moveHeroTo(108.5f);
    step(1);
    // The log was not cleared, so only the last entry is checked; the level's completion has to
    // come before the climb's end.
    EXPECT_EQ(events->seen.back(), kOver);
    EXPECT_EQ(events->count(kComplete), 1);
}

// ---- up to the top-touch volume ----

TEST_F(Climbs, AClimbToTheTopEndsOnTheTopTouchOnly) {
    auto* f = climb<ClassToUpMoveMode_touch>(100.0f, 50.0f);
    EXPECT_TRUE(heroNow->isAllowStaticAnimation);
    // 500 is far above the track's 100, and the grab follows there, so both of the other ways to
    // end are tried before the top touch.
    moveHeroTo(500.0f);
    post(ClassEventsName::HERO_HIT_BETON);
    step(2);
    EXPECT_FALSE(ended());
    post(ClassEventsName::HERO_TOUCH_TOP);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(f->isAlive());
}

// ---- down to the floor ----

TEST_F(Climbs, ADownClimbLetsThePlayerTapOnlyAfterItsPause) {
    ClassDownDirectionHero* f = climb<ClassDownDirectionHero>(
        0.0f, 50.0f, [](ClassDownDirectionHero& d) { d.pauseBeforeAllowStartGame = 10; });
    // Turned off after the climb has begun, so that taps being on later shows the climb did it
    // when its pause ran out.
    heroNow->tapController->setIsAllowMouseMode(false);
    const std::string& started = ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED;
    EXPECT_TRUE(f->isModeDown());
    // A pause of 10 ends on the ninth step: nothing after eight, the start one step later.
    step(8);
    EXPECT_EQ(events->count(started), 0);
    EXPECT_FALSE(heroNow->tapController->isAllowMouseMode);
    step(1);
    EXPECT_EQ(events->count(started), 1);
    EXPECT_TRUE(heroNow->tapController->isAllowMouseMode);
}

TEST_F(Climbs, ADownClimbEndsOnTheFloorWithTheHeroStopped) {
    climb<ClassDownDirectionHero>(
        0.0f, 50.0f, [](ClassDownDirectionHero& d) { d.isLevelCompleteInOver = true; });
    // No step has run yet: without a pause set here, the climb starts within play().
    EXPECT_EQ(events->count(ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED), 1);
    // The body is set free first, so that finding it kinematic at the end shows the climb stopped
    // it.
    heroNow->setBodyKinematic(false);
    post(ClassEventsName::HERO_TOUCH_POL);
    EXPECT_EQ(events->count(kComplete), 1);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(heroNow->tapController->isAllowMouseMode);
    EXPECT_TRUE(heroNow->body->isKinematic());
}

TEST_F(Climbs, AfterADeathADownClimbHangsTheNewHeroOnHisPipe) {
    climb<ClassDownDirectionHero>(0.0f, 50.0f);
    world.destroy(heroNow->object());
    step(1);
    heroNow = spawnHero(50.0f, levelPlayer->object()->parent());
    levelPlayer->replay();
    // Checked before any step, so the hands have to close within replay() itself.
    EXPECT_TRUE(heroNow->tapController->isHandsClose);
    post(ClassEventsName::HERO_TOUCH_POL);
    EXPECT_TRUE(ended());
}

// ---- up to a battery ----

TEST_F(Climbs, TheHeroTakesTheBatteryAtItsHeight) {
    px::Object* battery = world.createObject("Battery");
    battery->setPosition({0.0f, 80.0f, 0.0f});
    // The battery has to exist before the climb, because the settings that hand it over run before
    // activate().
    climb<ClassFragmentMoveToBattery>(
        0.0f, 60.0f, [battery](ClassFragmentMoveToBattery& b) { b.target = battery; });
    step(3);
    EXPECT_FALSE(ended());
    moveHeroTo(80.0f);
    step(1);
    EXPECT_TRUE(ended());
    // The battery becomes the hero's child and takes the local position of posForBarell, so it
    // moves with him from then on.
    EXPECT_EQ(battery->parent(), heroNow->object());
    EXPECT_EQ(battery->localPosition(), heroNow->posForBarell->localPosition());
    EXPECT_TRUE(heroNow->tapController->isHandsClose);
    EXPECT_EQ(events->count(kComplete), 0);
}

TEST_F(Climbs, AStoppedBatteryClimbTakesNothing) {
    px::Object* battery = world.createObject("Battery");
    battery->setPosition({0.0f, 80.0f, 0.0f});
    climb<ClassFragmentMoveToBattery>(
        0.0f, 60.0f, [battery](ClassFragmentMoveToBattery& b) { b.target = battery; });
    levelPlayer->stop();
    // 90 is above the battery's 80, where a running climb would have taken it.
    moveHeroTo(90.0f);
    step(2);
    EXPECT_FALSE(ended());
    EXPECT_EQ(battery->parent(), nullptr);
}
