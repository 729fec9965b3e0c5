// The ambient motions of the background and the visibility by distance.
#include <gtest/gtest.h>

#include "camera/ClassFigureFreeRotate.h"
#include "camera/ClassFonFlashLight.h"
#include "camera/ClassHideShowObjectByDist.h"
#include "camera/ClassPulsareGradient.h"
#include "camera/ClassRainEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// Gives each test its own world with the log muted, and steps it in frames of 0.02 s.
class AmbientMotions : public ::testing::Test {
protected:
    void SetUp() override { px::Log::setMuted(true); }
    void TearDown() override { px::Log::setMuted(false); }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(0.02f);
    }
    px::World world;
};

TEST_F(AmbientMotions, AnObjectShowsOnlyNearItsTarget) {
    px::Object* target = world.createObject("Camera");
    px::Object* shown = world.createObject("Sign");
    // The watcher sits on its own object, apart from the sign it switches off, so hiding the sign
    // leaves the watcher running.
    auto* byDist = world.createObject("Watch")->addBehaviour<ClassHideShowObjectByDist>();
    byDist->objectHideShow = shown;
    byDist->targetToLook = target;
    const struct {
        float distance;
        bool shown;
    } cases[] = {{0, true}, {74.9f, true}, {75, false}, {200, false}, {10, true}};
    // The limit is exclusive: 74.9 still shows and 75 hides. The last case returns from 200 to 10
    // to prove that a hidden sign comes back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // The target stays at the origin, so this height is the distance itself.
        shown->setPosition({0, c.distance, 0});
        steps(1);
        EXPECT_EQ(shown->activeSelf(), c.shown);
    }
}

TEST_F(AmbientMotions, AGradientBreathesBetweenItsScales) {
    px::Object* o = world.createObject("Gradient");
    auto* pulse = o->addBehaviour<ClassPulsareGradient>();
    pulse->minScaleX = 1.0f;
    pulse->maxScaleX = 1.1f;
    pulse->speed = 0.02f;
    // Both start outside the possible range, so the first frame replaces them.
    float lowest = 10, highest = 0;
    // A sweep from 0.98 to 1.12 is 7 steps of 0.02, so at a step a frame both ends are met several
    // times.
    for (int i = 0; i < 60; ++i) {
        steps(1);
        lowest = std::min(lowest, o->localScale().x);
        highest = std::max(highest, o->localScale().x);
    }
    EXPECT_NEAR(lowest, 0.98f, 1e-4f);  // one step past each end, then back
    EXPECT_NEAR(highest, 1.12f, 1e-4f);
}

TEST_F(AmbientMotions, ASearchlightPicksOneOfItsThreeSweeps) {
    const struct {
        float first, second;
        const char* sweep;
    } cases[] = {{0.9f, 0.9f, "fonFlashLight3"},
                 {0.1f, 0.76f, "fonFlashLight3"},
                 {0.6f, 0.75f, "fonFlashLight"},
                 {0.5f, 0.2f, "fonFlashLight2"},
                 {0.1f, 0.0f, "fonFlashLight2"}};
    // A second number above 0.75 gives fonFlashLight3 whatever the first is; at 0.75 or below the
    // first decides, 0.6 giving fonFlashLight and 0.5 fonFlashLight2.
    for (const auto& c : cases)
        EXPECT_EQ(ClassFonFlashLight::sweepFor(c.first, c.second), c.sweep)
            << c.first << " " << c.second;
}

TEST_F(AmbientMotions, AFigureTumblesAboutAllItsAxes) {
    px::Object* o = world.createObject("Figure");
    o->addBehaviour<ClassFigureFreeRotate>()->speedRotate = 1.0f;
    steps(10);
    const glm::vec3 e = o->localEulerAngles();
    EXPECT_GT(e.x, 5.0f);
    EXPECT_GT(e.y, 5.0f);
    EXPECT_GT(e.z, 5.0f);
}

TEST_F(AmbientMotions, RainFallsOnlyOverAnUprightTowerFarEnoughOnAndStopsOnTheNextCall) {
    px::Object* o = world.createObject("Rain");
    auto* rain = o->addBehaviour<ClassRainEffect>();
    auto* ps = world.createObject("Drops", o)->addBehaviour<px::ParticleSystem>();
    ps->playOnAwake = false;
    rain->effect = ps;
    rain->minNumLevelToShow = 20;
    steps(1);
    rain->testActivate(10, 0);   // too early in the game
    rain->testActivate(30, 45);  // a leaning tower
    // 16 s, longer than the wait that brings rain below, so a refused call that had started the
    // pause anyway would show here.
    steps(800);
    EXPECT_FALSE(rain->isRaining());
    rain->testActivate(30, 0);
    steps(751);  // 15 s: past the longest first pause
    EXPECT_TRUE(rain->isRaining());
    rain->testActivate(31, 0);  // falling: it stops, and nothing else
    EXPECT_FALSE(rain->isRaining());
    // Another 16 s show that the stopping call did not also begin a new pause.
    steps(800);
    EXPECT_FALSE(rain->isRaining());
}
