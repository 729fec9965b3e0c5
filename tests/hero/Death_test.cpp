// The hero's death from the real template: the fall-out watch by camera angle, the break into
// parts one step before the final notice, the collapse, and the parts that fly and go.
#include <cmath>
#include <nlohmann/json.hpp>

#include "EventSteps.h"
#include "HeroRig.h"
#include "camera/ClassCamera.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassPartHero.h"
#include "hero/ClassPositionController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Report.h"

namespace {
const std::string& willDie() {
    return ClassEventsName::HERO_WILL_DIED;
}
const std::string& died() {
    return ClassEventsName::HERO_DIED;
}
}  // namespace

class Death : public HeroRig {
protected:
    void SetUp() override {
        HeroRig::SetUp();
        EventSteps::listen(world, {willDie(), died()});
        camera = world.createObject("Main Camera");
        camera->addBehaviour<ClassCamera>();
        manager = world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
    }
    // The hero, owned by the scene's hero manager as in a game scene.
    ClassHeroGameAnimations* spawnHero(float y) {
        HeroRig::spawnHero(y);
        manager->hero = hero;
        return hero;
    }
    ClassDiedController* death() { return hero->diedController.get(); }
    ClassPositionController* watch() { return hero->positionController.get(); }
    // The hero flies free: his hands are open and he has moved.
    void letFly() { tap()->openHandsHappened(); }
    uint64_t now() const { return world.fixedStepCount(); }

    px::Object* camera = nullptr;
    ClassHeroControlManager* manager = nullptr;
};

struct FallOutCase {
    int angle;
    bool isModeGoDown;
    float deepest;  // the lowest (hero - camera) height still alive
};

class FallOut : public Death, public ::testing::WithParamInterface<FallOutCase> {};

// He falls from above the camera; the death is decided at the first step he is lower than the
// camera angle allows, and not a step before.
TEST_P(FallOut, TheDeathIsDecidedTheFirstStepHeIsTooFarBelowTheCamera) {
    const FallOutCase c = GetParam();
    spawnHero(55.0f);
    camera->setPosition({0.0f, 50.0f, 10.0f});
    letFly();
    watch()->startControl(c.isModeGoDown, c.angle);
    float lastAlive = 0.0f;
    for (int i = 0; i < 400 && !death()->isWillDie; ++i) {
        lastAlive = hero->object()->position().y - 50.0f;
        step(1);
    }
    ASSERT_TRUE(death()->isWillDie) << c.angle;
    float below = hero->object()->position().y - 50.0f;
    EXPECT_LT(below, c.deepest) << c.angle;
    EXPECT_GE(lastAlive, c.deepest) << c.angle;
    EXPECT_EQ(EventSteps::stepsOf(willDie()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    CameraAngles, FallOut,
    ::testing::Values(FallOutCase{45, false, 0.0f}, FallOutCase{-45, false, -18.5f},
                      FallOutCase{135, false, 1.2f}, FallOutCase{-135, false, -17.0f},
                      FallOutCase{90, false, -25.0f}, FallOutCase{-90, true, -25.0f},
                      FallOutCase{180, false, -11.0f}, FallOutCase{-180, false, -11.0f},
                      FallOutCase{0, false, -17.0f}, FallOutCase{0, true, -16.0f}));

// The recorded fall: he hangs on a concrete pipe below the camera line and lives; the moment the
// lift opens his hands his death is decided; 50 steps later he breaks apart, and one step after
// that the death is final and he is gone.
TEST_F(Death, ARecordedFallBreaksTheHero50StepsAfterTheFallOutAndEndsHimOneStepLater) {
    spawnPipe("concrete", 10.0f);
    spawnHero(10.0f);
    camera->setPosition({0.0f, 14.0f, 10.0f});
    watch()->startControl(false, 45);  // no lower than the camera
    tapDown();
    step(40);
    EXPECT_TRUE(tap()->isHandsClose);
    EXPECT_FALSE(death()->isWillDie);  // hanging below the line is no fall

    tapUp();
    ASSERT_EQ(stepsUntilRelease(10), 1);
    const uint64_t opened = now();
    EXPECT_FALSE(death()->isWillDie);
    step(1);  // the first look with open hands
    EXPECT_TRUE(death()->isWillDie);
    const uint64_t decided = opened + 1;
    EXPECT_EQ(EventSteps::stepsOf(willDie()), std::vector<uint64_t>{decided});
    EXPECT_FALSE(tap()->isAllowMouseMode);

    step(ClassPositionController::kStepsFallOutToBreak - 1);
    EXPECT_FALSE(death()->isBreaked);
    step(1);
    EXPECT_TRUE(death()->isBreaked);
    EXPECT_EQ(now(), decided + 50);
    EXPECT_TRUE(EventSteps::stepsOf(died()).empty());
    px::Handle<px::Object> heroObject = hero->object();
    step(1);
    EXPECT_EQ(EventSteps::stepsOf(died()), std::vector<uint64_t>{decided + 51});
    EXPECT_FALSE(heroObject);
    step(100);
    EXPECT_EQ(EventSteps::stepsOf(died()).size(), 1u);
}

TEST_F(Death, AHeroWhoHasNotMovedYetIsNotKilledByTheFall) {
    spawnHero(50.0f);
    camera->setPosition({0.0f, 50.0f, 10.0f});
    watch()->startControl(false, 45);
    step(120);  // he drops well below the camera, never having let go of anything
    EXPECT_LT(hero->object()->position().y, 40.0f);
    EXPECT_FALSE(death()->isWillDie);
    letFly();
    step(1);
    EXPECT_TRUE(death()->isWillDie);
}

TEST_F(Death, AStoppedWatchKillsNobodyAndASecondStartOnlyMovesTheLine) {
    spawnHero(50.0f);
    camera->setPosition({0.0f, 50.0f, 10.0f});
    letFly();
    watch()->startControl(false, 90);
    watch()->startControl(false, 45);  // one watch, with the line of the later call
    EXPECT_FLOAT_EQ(watch()->minPosDeltaCam, 0.0f);
    watch()->stopControl();
    step(60);
    EXPECT_FALSE(death()->isWillDie);
    watch()->startControl(false, 45);
    step(1);
    EXPECT_TRUE(death()->isWillDie);
}

TEST_F(Death, ASecondCauseAfterTheBreakDoesNothingAndTheDeathIsFinalOnce) {
    spawnHero(50.0f);
    death()->willFail();
    death()->breakAllHero(hero->object()->position(), 1.0f);
    const uint64_t broke = now();
    death()->breakAllHero(hero->object()->position(), 1.0f);
    death()->breakHeroDown();
    death()->willFail();
    step(100);
    EXPECT_EQ(EventSteps::stepsOf(died()), std::vector<uint64_t>{broke + 1});
}

// The replay from the pause menu breaks a hero who is still whole and holding on.
TEST_F(Death, ABreakWithoutADecidedDeathStillEndsTheHeroOnce) {
    spawnPipe("concrete", 10.0f);
    spawnHero(10.0f);
    tapDown();
    step(5);  // holding: the concrete grab waits for the lift with a scheduled call pending
    ASSERT_TRUE(tap()->isHandsClose);
    death()->breakAllHero(hero->trigger->object()->position(), 0.0f);
    EXPECT_TRUE(death()->isWillDie);
    tapUp();  // the lift comes to a hero who is going: nothing may reach him any more
    step(60);
    EXPECT_EQ(EventSteps::stepsOf(died()).size(), 1u);
    EXPECT_TRUE(EventSteps::stepsOf(willDie()).empty());
    EXPECT_EQ(world.findFirst<ClassHeroGameAnimations>(), nullptr);
}

TEST_F(Death, PartsFlyOutFromTheExplosionAndEachGoesOnce100UnitsBelowTheCamera) {
    spawnHero(50.0f);
    hero->activateStartSettings();  // held still, so the parts start at rest
    const glm::vec3 centre = hero->object()->position();
    camera->setPosition({0.0f, 50.0f, 10.0f});
    std::vector<px::Handle<px::Object>> parts;
    for (ClassPartHero* p : hero->object()->getBehavioursInChildren<ClassPartHero>())
        parts.push_back(p->object());
    ASSERT_GE(parts.size(), 7u);
    death()->breakAllHero(centre, 0.0f);
    EXPECT_EQ(hero->object()->getBehaviour<px::Animator>(), nullptr);  // limp at once
    step(2);
    px::Object* shards = world.findRoot("heroOsk");
    ASSERT_NE(shards, nullptr);
    for (const auto& handle : parts) {
        px::Object* part = handle.get();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->parent(), shards) << part->name();
        auto* body = part->getBehaviour<px::Rigidbody>();
        ASSERT_NE(body, nullptr) << part->name();
        // Thrown up (the push comes from below the centre) and away from it.
        glm::vec3 v = body->velocity();
        EXPECT_GT(v.y, 1.0f) << part->name();
        glm::vec2 out(part->position().x - centre.x, part->position().z - centre.z);
        if (glm::length(out) > 0.1f) {
            EXPECT_GT(glm::dot(glm::vec2(v.x, v.z), out), 0.0f) << part->name();
        }
    }

    // The camera keeps to just under 100 units above the lowest part: all stay.
    auto lowest = [&] {
        float y = 1e9f;
        for (const auto& handle : parts)
            if (px::Object* part = handle.get())
                y = std::min(y, part->position().y);
        return y;
    };
    for (int i = 0; i < 20; ++i) {
        camera->setPosition({0.0f, lowest() + 99.5f, 10.0f});
        step(1);
    }
    for (const auto& handle : parts)
        EXPECT_TRUE(handle) << "removed while less than 100 units below";
    camera->setPosition({0.0f, 1e4f, 10.0f});
    step(1);
    for (const auto& handle : parts)
        EXPECT_FALSE(handle);
}

// The saw's collapse: he falls whole and limp, is pushed off one step later, and breaks 59 steps
// after the push.
TEST_F(Death, TheCollapseFallsWholeFor60StepsThenBreaks) {
    spawnHero(50.0f);
    hero->activateStartSettings();
    death()->willFail();
    death()->breakHeroDown();
    const uint64_t began = now();
    EXPECT_TRUE(death()->isWillDie);
    EXPECT_FALSE(hero->trigger->enabled());
    EXPECT_EQ(hero->object()->getBehaviour<px::Animator>(), nullptr);
    EXPECT_FALSE(body()->isKinematic());
    EXPECT_EQ(hero->mainCollider->object()->layer(), ClassDiedController::kCollapseLayer);
    step(1);
    EXPECT_NEAR(body()->velocity().z, 0.0f, 1e-4f);
    step(1);  // the push acts over the step after it
    EXPECT_GT(body()->velocity().z, 1.0f);
    step(57);
    EXPECT_FALSE(death()->isBreaked);
    step(1);
    EXPECT_TRUE(death()->isBreaked);
    EXPECT_EQ(now(), began + 60);
    step(1);
    EXPECT_EQ(EventSteps::stepsOf(died()), std::vector<uint64_t>{began + 61});
    EXPECT_EQ(EventSteps::stepsOf(willDie()).size(), 1u);
}

TEST_F(Death, TheRunReportCountsTheDeathsThatBecameFinal) {
    auto reported = [] {
        return nlohmann::json::parse(px::Report::build().toJson())["deaths"]["count"].get<int>();
    };
    const int before = reported();
    spawnHero(50.0f);
    death()->willFail();
    step(5);
    EXPECT_EQ(reported(), before);  // decided is not yet dead
    death()->breakAllHero(hero->object()->position(), 0.0f);
    step(2);
    EXPECT_EQ(reported(), before + 1);
}
