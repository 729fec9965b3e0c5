// The concrete grab: how long the hero hangs, and the push of the release.
#include "HeroRig.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroStaticAnimation.h"

#include <set>

using Release = HeroRig;

TEST_F(Release, AQuickTapHangsForTheTapPauseThenJumps) {
    spawnPipe("concrete");
    spawnHero();
    tapDown();
    step(1);  // the test step: grabbed
    ASSERT_TRUE(beton()->isActionStarted);
    double grabbedAt = world.time();
    step(2);
    tapUp();  // released 0.04 s after the grab
    ASSERT_GE(stepsUntilRelease(100), 0);
    EXPECT_NEAR(world.time() - grabbedAt, 0.2, 0.021);  // it hung for the tap pause
    step(1);
    EXPECT_GT(body()->velocity().y, 0.0f);
}

TEST_F(Release, AHoldKeepsTheHeroHangingUntilTheLift) {
    spawnPipe("concrete");
    spawnHero();
    tapDown();
    step(1);
    float y = hero->object()->position().y;
    step(150);  // three seconds
    EXPECT_TRUE(tap()->isHandsClose);
    EXPECT_FLOAT_EQ(hero->object()->position().y, y);
    tapUp();
    EXPECT_LE(stepsUntilRelease(100), 1);
}

TEST_F(Release, OnePushPerTapUpOfExactlyForceTimesStepOverMass) {
    spawnPipe("concrete");
    spawnHero();
    tapDown();
    step(1);
    tapUp();
    stepsUntilRelease(100);
    // The release happened in the last frame; the push acts over the next fixed step.
    float v0 = body()->velocity().y;
    step(1);
    float gained = body()->velocity().y - v0 + 9.81f * kStep;
    EXPECT_NEAR(gained, ClassActionHitBeton::kReleaseForce * kStep / body()->getMass(), 1e-3);
    // A second push before the next tap up is refused.
    float v1 = body()->velocity().y;
    beton()->addImpuls(ClassActionHitBeton::kReleaseForce);
    step(1);
    EXPECT_NEAR(body()->velocity().y - v1, -9.81f * kStep, 1e-3);
}

TEST_F(Release, OnADownwardLevelTheReleaseOnlyDrops) {
    px::Object* managerObject = world.createObject("HeroControlManager");
    auto* manager = managerObject->addBehaviour<ClassHeroControlManager>();
    manager->isModeMoveToDown = true;
    spawnPipe("concrete");
    spawnHero();
    tapDown();
    step(1);
    tapUp();
    stepsUntilRelease(100);
    step(1);
    EXPECT_LT(body()->velocity().y, 0.0f);
}

TEST_F(Release, TheReleaseSavesTheSafePlace) {
    px::Object* managerObject = world.createObject("HeroControlManager");
    auto* manager = managerObject->addBehaviour<ClassHeroControlManager>();
    spawnPipe("concrete", 20.0f);
    spawnHero(20.0f);
    manager->hero = hero;
    tapDown();
    step(1);
    tapUp();
    stepsUntilRelease(100);
    EXPECT_FLOAT_EQ(manager->safeLevelPosition.y,
                    hero->object()->position().y);  // the place left from
}

TEST(IdleAnimations, EightInARowAreEightDifferentOnes) {
    px::World world;
    auto* idle = world.createObject("Idle")->addBehaviour<ClassHeroStaticAnimation>();
    world.frame(0.02f);
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> seen;
        for (int i = 0; i < 8; ++i)
            seen.insert(idle->nextStaticAnimation());
        EXPECT_EQ(seen.size(), 8u);
    }
}
