// The pipe kinds' own behaviour from the real templates: the lift's travel, the red-black cycle
// under a holding hero, the spring's hold, the glass that cracks and then shatters, the flame's
// afterglow and the fire that stays out after a kill, the glow's turn with the camera.
#include "camera/ClassCamera.h"
#include "core/ClassEventsName.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/HeroRig.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "track/ClassActionHitFrame.h"
#include "track/ClassActionHitPruzhina.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassActionHitSteklo.h"
#include "track/ClassBeton.h"
#include "track/ClassFire.h"
#include "track/ClassFrames.h"
#include "track/ClassLightTruba.h"
#include "track/ClassRedBlack.h"
#include "track/ClassStarTop.h"
#include "track/ClassSteklo.h"

// Adds a main camera and a hero manager to the hero rig. A test spawns a pipe, and the hero if it
// needs him, then drives the world by fixed steps of 0.02 s and reads the state of both.
class PipeKinds : public HeroRig {
protected:
    void SetUp() override {
        HeroRig::SetUp();
        world.createObject("Main Camera")->addBehaviour<ClassCamera>();
        manager = world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
    }
    // spawnHero leaves the new hero in the rig's field; he is then linked to the manager,
    // replacing the hero of an earlier call.
    ClassHeroGameAnimations* spawnManagedHero(float y = 10.0f) {
        spawnHero(y);
        manager->hero = hero;
        return hero;
    }
    ClassHeroControlManager* manager = nullptr;
};

// The pipe is 5 long with its middle at 10, so it spans 7.5 to 12.5. To keep its ends within 4 and
// 16 the middle may move between 6.5 and 13.5.
TEST_F(PipeKinds, ALiftStartsDownwardsAndNeverLeavesItsRange) {
    auto* lift = static_cast<ClassBeton*>(spawnPipe("concrete", 10.0f, 5.0f));
    lift->object()->setParent(world.createObject("Container"), true);
    step(1);
    lift->setMoveMode(4.0f, 16.0f, 0.1f);
    EXPECT_TRUE(lift->isMoveMode);
    EXPECT_EQ(lift->coursMove, -1);
    float lowest = 1e9f, highest = -1e9f;
    float last = lift->object()->localPosition().y;
    step(1);
    EXPECT_LT(lift->object()->localPosition().y, last);  // it starts downwards
    for (int i = 0; i < 400; ++i) {
        step(1);
        const float y = lift->object()->localPosition().y;
        // The position is the pipe's middle; half its length gives the ends, which are what the
        // range limits.
        lowest = std::min(lowest, y - 2.5f);
        highest = std::max(highest, y + 2.5f);
    }
    EXPECT_GE(lowest, 4.0f - 1e-4f);
    EXPECT_LE(highest, 16.0f + 1e-4f);
    // The slack of 0.11 is just over the 0.1 given to setMoveMode, so the lift may turn slightly
    // short of a limit but not past it: the two checks above allow only for rounding.
    EXPECT_NEAR(lowest, 4.0f, 0.11f);  // it goes all the way, both ways
    EXPECT_NEAR(highest, 16.0f, 0.11f);
    // Paused it stands; moved on it goes again.
    lift->pauseMove();
    const float held = lift->object()->localPosition().y;
    step(10);
    EXPECT_FLOAT_EQ(lift->object()->localPosition().y, held);
    lift->continueMove();
    step(1);
    EXPECT_NE(lift->object()->localPosition().y, held);
}

TEST_F(PipeKinds, ARedBlackPipeHeldBlackBurnsTheHeroWhenItTurnsRed) {
    auto* pipe = static_cast<ClassRedBlack*>(spawnPipe("red_black"));
    spawnManagedHero();
    // Drops the pipe's pending timed calls, so the cycle starts afresh from startToBlack with the
    // timeBlack set here. 0.6 s is 30 fixed steps and the 20 below take 0.4 s, so the grab comes
    // while the pipe is still black.
    pipe->cancelInvoke();
    pipe->timeBlack = 0.6f;
    pipe->startToBlack();
    step(20);
    ASSERT_TRUE(pipe->isBlack);
    const glm::vec3 safeBefore = manager->safeLevelPosition;
    tapDown();
    step(3);
    ASSERT_TRUE(hero->actionHitRed->isActionStarted);
    EXPECT_EQ(hero->actionHitRed->countRedTouched, 0);  // a black pipe holds like concrete
    EXPECT_NE(manager->safeLevelPosition, safeBefore);  // and saves the safe place
    // The finger stays down while the pipe changes under the closed hands. The bound makes a pipe
    // that never burns fail the checks below instead of hanging the test.
    for (int i = 0; i < 60 && hero->actionHitRed->countRedTouched == 0; ++i)
        step(1);
    EXPECT_FALSE(pipe->isBlack);
    EXPECT_EQ(hero->actionHitRed->countRedTouched, 1);  // burned as by a fresh red grab
    for (int i = 0; i < 40 && tap()->isHandsClose; ++i)
        step(1);
    EXPECT_FALSE(tap()->isHandsClose);  // and thrown off with the finger still down
    EXPECT_EQ(pipe->heroTouch.get(), nullptr);
}

TEST_F(PipeKinds, ASpringLetsGoNoEarlierThanHalfASecondAfterTheGrab) {
    spawnPipe("spring");
    spawnManagedHero();
    tapDown();
    // Minus one means not grabbed yet. The grab is noted as a world step count, since the hold
    // runs from the grab and not from the lifting of the finger.
    int grabbedAt = -1;
    for (int i = 0; i < 10 && grabbedAt < 0; ++i) {
        step(1);
        if (hero->actionHitPruzhina->isActionStarted)
            grabbedAt = int(world.fixedStepCount());
    }
    ASSERT_GE(grabbedAt, 0);
    tapUp();  // lifted at once
    const int releasedAfter = stepsUntilRelease(60);
    ASSERT_GE(releasedAfter, 0);
    const int held = int(world.fixedStepCount()) - grabbedAt;
    // 0.5 s at 0.02 s a step is 25 steps; the upper bound leaves two more for the release to take
    // effect.
    EXPECT_GE(held, 25);  // 0.5 s of fixed steps
    EXPECT_LE(held, 27);
    step(5);
    // The spring's launch: 4000 for one step against the concrete's 1600.
    EXPECT_GT(body()->velocity().y, 30.0f);
    EXPECT_TRUE(hero->actionHitPruzhina->isFlyingUp);
}

TEST_F(PipeKinds, GlassCracksWhenGrabbedAndShattersOnlyWhenLetGo) {
    auto* glass = static_cast<ClassSteklo*>(spawnPipe("glass"));
    spawnManagedHero();
    tapDown();
    step(3);
    ASSERT_TRUE(hero->actionHitSteklo->isActionStarted);
    EXPECT_TRUE(glass->object()->getBehaviours<px::Collider>().empty());  // it cannot be grabbed
    // Another 20 steps, 0.4 s, with the finger down: time alone must not shatter cracked glass.
    step(20);
    EXPECT_FALSE(glass->isBreaked);
    EXPECT_TRUE(glass->object()->getBehaviour<px::MeshRenderer>()->enabled());
    tapUp();
    step(1);  // the release comes at the next fixed step
    EXPECT_TRUE(glass->isBreaked);
    EXPECT_FALSE(glass->object()->getBehaviour<px::MeshRenderer>()->enabled());
}

TEST_F(PipeKinds, AFlameKillsUpTo14StepsAfterItWentOut) {
    struct Case {
        bool burning;
        int timeNoFlame;
        bool kills;
    };
    // The last count that kills is 14 and the first harmless one is 15, so both sides of the limit
    // are tried. A flame that has just gone out, at 0, kills like a burning one.
    const Case cases[] = {{true, 0, true},
                          {false, 0, true},
                          {false, 14, true},
                          {false, 15, false},
                          {false, 60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeNoFlame);
        // Walks a copy of the root list, so destroying objects cannot disturb the loop. The
        // manager stays because spawnManagedHero writes through its pointer in each case.
        for (px::Object* r : std::vector<px::Object*>(world.roots()))
            if (r->name() != "Main Camera" && r->name() != "HeroControlManager")
                world.destroy(r);
        step(1);
        auto* fire = static_cast<ClassFire*>(spawnPipe("fire", 30.0f));
        spawnManagedHero();
        // Without this the fire's own routines could change the two fields set by hand below.
        fire->stopAllRoutines();
        fire->isPlayingFire = c.burning;
        fire->timeNoFlame = c.timeNoFlame;
        auto* flame = fire->frameEffect.get()->object()->getBehaviour<ClassFrames>();
        flame->onParticleCollision(*hero->object());
        EXPECT_EQ(hero->actionHitFrame->isInFrame, c.kills);
        EXPECT_EQ(hero->diedController->isWillDie, c.kills);
    }
}

TEST_F(PipeKinds, AFireThatKilledStaysOutAndFrozenUntilTheNextFirstJump) {
    auto* fire = static_cast<ClassFire*>(spawnPipe("fire", 30.0f));
    spawnManagedHero();
    step(5);  // its cycle has started
    px::Animator* player = fire->anim.get();
    ASSERT_GT(player->getSpeed(), 0.0f);
    // Lit by hand, so the kill has a burning flame to put out wherever the cycle stands.
    fire->startAnimFire();
    fire->heroKilledByMe();
    EXPECT_FALSE(fire->isPlayingFire);
    EXPECT_TRUE(fire->isLocked);
    const float t = player->time();
    step(300);  // longer than a whole cycle
    EXPECT_FALSE(fire->isPlayingFire);
    EXPECT_FLOAT_EQ(player->time(), t);
    NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_FIRST_JUMP);
    // Checked with no step after the post: the news itself must set the player going, while the
    // flame may take up to 300 steps.
    EXPECT_GT(player->getSpeed(), 0.0f);
    bool lit = false;
    for (int i = 0; i < 300 && !lit; ++i) {
        step(1);
        lit = fire->isPlayingFire;
    }
    EXPECT_TRUE(lit);  // its cycle lights it again
}

TEST_F(PipeKinds, EveryFlameIsHeldOutWhileTheHeroIsDeadAndLitAgainAfter) {
    auto* fire = static_cast<ClassFire*>(spawnPipe("fire", 30.0f));
    step(3);
    ClassFire::SetStopAction();
    // Looks after each of the 400 steps, 8 s, since a short flare between distant checks would go
    // unseen.
    for (int i = 0; i < 400; ++i) {
        step(1);
        ASSERT_FALSE(fire->isPlayingFire) << i;
    }
    ClassFire::SetStartActionWithFirstPause();
    bool lit = false;
    for (int i = 0; i < 400 && !lit; ++i) {
        step(1);
        lit = fire->isPlayingFire;
    }
    EXPECT_TRUE(lit);
}

TEST_F(PipeKinds, TheGlowTurnsWithTheCameraAngle) {
    const std::pair<int, float> cases[] = {
        {0, 47.0f},    {45, 113.0f},   {-45, 113.0f}, {90, 303.0f},  {-90, 303.0f},
        {135, 303.0f}, {-135, 303.0f}, {180, 54.0f},  {-180, 54.0f}, {30, 47.0f}};
    auto* red = static_cast<ClassLightTruba*>(spawnPipe("red"));
    px::Object* glow = red->gradient.get();
    ASSERT_NE(glow, nullptr);
    // Non-zero x and z show that setAngelYForGradient changes y alone.
    glow->setLocalEulerAngles({10.0f, 0.0f, 20.0f});
    for (const auto& [angle, y] : cases) {
        red->setAngelYForGradient(angle);
        const glm::vec3 e = glow->localEulerAngles();
        EXPECT_NEAR(e.y, y, 1e-3f) << angle;  // -57 reads back as 303
        EXPECT_NEAR(e.x, 10.0f, 1e-3f) << angle;
        EXPECT_NEAR(e.z, 20.0f, 1e-3f) << angle;
    }
}

TEST_F(PipeKinds, TheStarTopStandsJustBelowTheTopOfTheBuiltTrack) {
    auto* top = static_cast<ClassStarTop*>(spawnPipe("star_top", 3.0f, 2.0f));
    auto* track = world.createObject("Track")->addBehaviour<ClassCreatorTrubsRnd>();
    track->higestYPos = 80.0f;
    step(1);
    NotificationCenter::GetI()->postNotification(ClassEventsName::LEVEL_TRACK_CREATED, track);
    // The top goes 5 below the highest point, 80 - 5 = 75, and does not stay at the height of 3 it
    // was spawned with.
    EXPECT_EQ(top->object()->position(), glm::vec3(0.0f, 75.0f, 0.0f));
}
