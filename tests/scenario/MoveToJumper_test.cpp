// The climb to the next level's jumper: when it counts as reached, and the hand-over to the
// next track, on a track of height 60 with the real jumper on top.
#include "JumperHolder.h"
#include "ScenarioRig.h"
#include "generation/ClassTrubaJumper.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassTapController.h"
#include "platform/physics/Rigidbody.h"
#include "scenario/ClassMoveToJumper.h"
#include "track/ClassActionHitBeton.h"
#include "track/ClassTruba.h"

namespace {
const std::string& kTouch = ClassEventsName::HERO_TOUCH_JUMPER;
const std::string& kOver = ClassEventsName::FRAGMENT_OVERPLAY;
const std::string& kComplete = ClassEventsName::FRAGMENT_LEVEL_COMPLETE;
constexpr float kHeight = 60.0f;
}  // namespace

class MoveToJumper : public ScenarioRig {
protected:
    void SetUp() override {
        ScenarioRig::SetUp();
        events->listen({kTouch, kOver, kComplete});
    }
    // The track below with its climb, and the next level's jumper (and track) on its top. The
    // plate's height sets how far above the jumper the watch's goal lies (height / 1.9).
    void build(const glm::vec3& endRotation, float plateHeight = 0.5f, bool isLastTrack = false,
               float startAngle = 0.0f) {
        below = world.cloneTemplate("templates/levels/base")->getBehaviour<ClassCreatorTrubsRnd>();
        below->init();
        ClassLevelPlayer* p = player(below->object());
        climb = fragment<ClassMoveToJumper>(p, "ClimbToJumper");
        climb->isLevelCompleteInOver = true;
        jumper = world.cloneTemplate("templates/jumper")->getBehaviour<ClassTrubaJumper>();
        px::Object* next = world.cloneTemplate("templates/levels/base", jumper->object());
        next->setName("NextTrack");
        jumper->endRotation = endRotation;
        jumper->yelow->setLocalScale({2.0f, plateHeight, 2.0f});
        jumper->init();
        jumper->object()->setParent(below->object(), false);
        jumper->object()->setLocalPosition({jumper->deltaXpos, kHeight, 0.0f});
        next->setActive(false);
        if (!isLastTrack)
            climb->setEndJumper(jumper);
        startJumper = world.cloneTemplate("templates/jumper")->getBehaviour<ClassTrubaJumper>();
        startJumper->globalRotatingResult = startAngle;
        climb->setStartJumper(startJumper);
        levelPlayer = p;
        heroNow = spawnHero(0.0f, below->object());
        heroNow->object()->setLocalPosition({0.0f, 40.0f, 1.0f});
        p->activate();
        p->play(heroNow);
        step(2);  // the climb starts one fixed step after it is played
    }
    float goal() const { return kHeight + jumper->yelow->localScale().y / 1.9f; }
    void moveHeroTo(float localY) {
        glm::vec3 p = heroNow->object()->localPosition();
        heroNow->object()->setLocalPosition({p.x, localY, p.z});
    }
    // The hero grabs a pipe of the jumper's kind, standing at localY on the track below.
    void grabJumperPipe(float localY) {
        ClassTruba* pipe =
            world.cloneTemplate("templates/pipes/concrete")->getBehaviour<ClassTruba>();
        pipe->object()->setTag("jumper");
        moveHeroTo(localY);
        ClassActionHitBeton* grab = heroNow->actionHitBeton.get();
        grab->hitObject = pipe;
        post(ClassEventsName::HERO_HIT_BETON, grab);
    }
    px::Object* nextTrack() const { return jumper->track->object(); }

    ClassCreatorTrubsRnd* below = nullptr;
    ClassLevelPlayer* levelPlayer = nullptr;
    ClassMoveToJumper* climb = nullptr;
    ClassTrubaJumper* jumper = nullptr;
    ClassTrubaJumper* startJumper = nullptr;
    ClassHeroGameAnimations* heroNow = nullptr;
};

TEST_F(MoveToJumper, AJumperThatDoesNotTurnTakesTheHeroOverAtOnce) {
    build({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(jumper->isNotRotateJumper);
    moveHeroTo(goal() - 0.01f);
    step(3);
    EXPECT_EQ(events->count(kTouch), 0);
    moveHeroTo(goal() + 0.5f);
    step(1);
    EXPECT_EQ(events->seen, (std::vector<std::string>{kTouch, kOver}));
    EXPECT_EQ(heroNow->object()->parent(), nextTrack());
    EXPECT_TRUE(heroNow->tapController->isAllowMouseMode);
    // He starts the next track where a start of its level puts him, not under its plate.
    const ClassHeroControlManager* m = manager();
    const glm::vec3 start = m->startPlaceOnTrack + glm::vec3(0.0f, m->addToStartY, 0.0f);
    const glm::vec3 at = heroNow->object()->localPosition();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(at[i], start[i], 1e-4f) << i;
}

// A hero thrown far past the jumper is put back at its height; the jumper turns after a pause,
// then the hero goes to the next track.
TEST_F(MoveToJumper, ATurningJumperHoldsTheHeroAtItsHeightThroughTheTurn) {
    build({45.0f, 0.0f, 0.0f});
    EXPECT_FALSE(jumper->isNotRotateJumper);
    heroNow->setBodyKinematic(false);
    moveHeroTo(kHeight + 12.0f);
    step(1);
    ASSERT_EQ(events->count(kTouch), 1);
    EXPECT_NEAR(heroNow->object()->position().y, below->object()->position().y + goal(), 1e-3);
    EXPECT_EQ(heroNow->object()->parent(), jumper->object());
    EXPECT_TRUE(heroNow->body->isKinematic());
    EXPECT_TRUE(heroNow->tapController->isHandsClose);
    EXPECT_FALSE(heroNow->tapController->isAllowMouseMode);
    const float heldAt = heroNow->object()->position().y;
    step(ClassMoveToJumper::kPauseBeforeTurn);
    EXPECT_EQ(events->count(kOver), 0);
    EXPECT_NEAR(heroNow->object()->position().y, heldAt, 1e-3);  // he did not drop meanwhile
    step(ClassTrubaJumper::kStepsBeforeTurn + 30);               // the turn, then the swing
    EXPECT_EQ(events->count(kComplete), 1);
    EXPECT_EQ(events->count(kOver), 1);
    EXPECT_EQ(heroNow->object()->parent(), nextTrack());
    EXPECT_TRUE(heroNow->tapController->isAllowMouseMode);
}

TEST_F(MoveToJumper, AJumperPipeGrabbedMoreThanFiveAboveTheJumperReachesIt) {
    struct Case {
        float above;
        bool isReached;
    };
    for (Case c : {Case{5.0f, false}, Case{5.01f, true}}) {
        SCOPED_TRACE(c.above);
        NotificationCenter::GetI()->clearCallbacks();
        events->listen({kTouch, kOver, kComplete});
        events->seen.clear();
        build({0.0f, 0.0f, 0.0f}, 20.0f);  // the watch's goal lies 10.5 above the jumper
        grabJumperPipe(kHeight + c.above);
        EXPECT_EQ(events->count(kTouch), c.isReached ? 1 : 0);
        if (c.isReached) {
            EXPECT_FALSE(heroNow->tapController->isHandsClose);
        }
    }
}

TEST_F(MoveToJumper, AHeldHandOverWaitsUntilTheClimbIsToldToGoOn) {
    world.createObject("Holder")->addBehaviour<JumperHolder>()->listen();
    build({0.0f, 0.0f, 0.0f});
    moveHeroTo(goal() + 1.0f);
    step(5);
    EXPECT_EQ(events->count(kTouch), 1);
    EXPECT_EQ(events->count(kOver), 0);
    EXPECT_EQ(heroNow->object()->parent(), below->object());
    climb->setContinousOnTouchJumper();
    EXPECT_EQ(events->count(kOver), 1);
    EXPECT_EQ(heroNow->object()->parent(), nextTrack());
}

// A death before the jumper leaves the climb winnable with the hero of the restart, whichever
// way the level goes on.
TEST_F(MoveToJumper, TheHeroOfARestartCanStillReachTheJumper) {
    for (bool isContinue : {false, true}) {
        SCOPED_TRACE(isContinue ? "continue" : "replay");
        NotificationCenter::GetI()->clearCallbacks();
        events->listen({kTouch, kOver, kComplete});
        events->seen.clear();
        build({0.0f, 0.0f, 0.0f});
        world.destroy(heroNow->object());
        step(10);
        heroNow = spawnHero(0.0f, below->object());
        heroNow->object()->setLocalPosition({0.0f, 40.0f, 1.0f});
        if (isContinue)
            levelPlayer->continuePlay(heroNow->object()->position());
        else
            levelPlayer->replay();
        step(2);
        EXPECT_EQ(events->count(kTouch), 0);
        moveHeroTo(goal() + 1.0f);
        step(1);
        EXPECT_EQ(events->count(kTouch), 1);
        EXPECT_EQ(heroNow->object()->parent(), nextTrack());
    }
}

TEST_F(MoveToJumper, ADyingHeroAboveTheGoalReachesNothing) {
    build({0.0f, 0.0f, 0.0f});
    heroNow->diedController->isWillDie = true;
    moveHeroTo(goal() + 3.0f);
    step(3);
    EXPECT_EQ(events->count(kTouch), 0);
}

// The last track of a column has no jumper above: landing on the floor ends it, the hero pushed
// on along his way and his pose gone limp.
TEST_F(MoveToJumper, TheLastTrackEndsWhenTheHeroLandsOnTheFloor) {
    build({0.0f, 0.0f, 0.0f}, 0.5f, true);
    moveHeroTo(kHeight + 20.0f);
    step(3);
    EXPECT_EQ(events->count(kTouch), 0);
    heroNow->setBodyKinematic(false);
    post(ClassEventsName::HERO_TOUCH_POL);
    EXPECT_FALSE(heroNow->tapController->isAllowMouseMode);
    step(ClassMoveToJumper::kFloorPushSteps - 1);
    EXPECT_EQ(events->count(kOver), 0);
    const glm::vec3 v = heroNow->body->velocity();
    EXPECT_GT(glm::dot(v, heroNow->object()->forward()), 1.0f);
    step(1);
    EXPECT_EQ(events->count(kOver), 1);
    EXPECT_FALSE(heroNow->anim.get());
}

// The angle the level has turned to on the start jumper decides the climb's direction: beyond
// a quarter turn the tower hangs down, at a quarter it lies sideways.
TEST_F(MoveToJumper, TheStartJumpersAngleSetsTheDirectionAndTheCameraRate) {
    struct Case {
        float angle;
        bool isDown;
        bool isSideways;
        float durationCam;
    };
    const Case cases[] = {{0, false, false, 3}, {45, false, false, 5}, {-90, false, true, 8},
                          {90, false, true, 8}, {135, true, false, 3}, {-180, true, false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        NotificationCenter::GetI()->clearCallbacks();
        build({0.0f, 0.0f, 0.0f}, 0.5f, false, c.angle);
        EXPECT_EQ(climb->isModeDown(), c.isDown);
        EXPECT_EQ(climb->isMoveHorizontal, c.isSideways);
        EXPECT_EQ(levelPlayer->isModeMoveDown(), c.isDown);
        EXPECT_EQ(manager()->isModeMoveToDown, c.isDown);
        EXPECT_FLOAT_EQ(climb->durationCamMove, c.durationCam);
    }
}
