// The roof lever from its template, hit by the hero from the real template: the swing, the
// camera's turn to the roof, the lamp, HOUSE_WIN and the circle round the lamp.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "camera/ClassCamera.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "modes/ClassLevelModeModule.h"
#include "platform/audio/AudioEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/MathUtil.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassRychag.h"

namespace {
constexpr float kStep = 0.02f;

uint64_t posts(const std::string& name) {
    const auto& counts = NotificationCenter::GetI()->postCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

// Same orientation, whichever sign the quaternion has.
bool sameTurn(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}
}  // namespace

class RoofLever : public ::testing::Test {
protected:
    void SetUp() override {
        px::AudioEngine::get().restart(px::AudioOutput::None);
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setMuted(true);
        px::Object* rig = world.createObject("CameraRotate");
        camera = world.createObject("Main Camera", rig);
        camera->setPosition({4.0f, 55.0f, 12.0f});
        camera->addBehaviour<ClassCamera>();
        manager = world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
        px::Object* leverObject = world.cloneTemplate("templates/levers/roof");
        leverObject->setPosition({0.0f, 50.0f, 0.0f});
        lever = leverObject->getBehaviour<ClassRychag>();
        // The hero drops onto the lever's box from just above it.
        px::Object* heroObject = world.cloneTemplate("templates/hero");
        heroObject->setPosition({1.0f, 54.0f, 0.0f});
        hero = heroObject->getBehaviour<ClassHeroGameAnimations>();
        manager->hero = hero;
    }
    void TearDown() override {
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
    }
    void step(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(kStep);
    }
    // Steps until the lever is hit; the steps taken, or -1.
    int stepUntilHit(int limit) {
        for (int i = 1; i <= limit; ++i) {
            step(1);
            if (lever->isActivated)
                return i;
        }
        return -1;
    }

    px::World world;
    px::Object* camera = nullptr;
    ClassHeroControlManager* manager = nullptr;
    ClassRychag* lever = nullptr;
    ClassHeroGameAnimations* hero = nullptr;
};

TEST_F(RoofLever, TheHitEndsWithOneHouseWinAfterSwingCameraLampAndLight) {
    const uint64_t touchesBefore = posts(ClassEventsName::HERO_TOUCH_RYCHAG);
    const uint64_t winsBefore = posts(ClassEventsName::HOUSE_WIN);
    ASSERT_GT(stepUntilHit(120), 0);
    EXPECT_EQ(posts(ClassEventsName::HERO_TOUCH_RYCHAG), touchesBefore + 1);
    px::Object* lamp = lever->lamp.get();
    ASSERT_NE(lamp, nullptr);
    const float lampStart = lamp->position().y;

    // The swing, the camera's flight and the lamp's rise take their seconds; the light and the
    // win their fixed steps. The step of the hit counts as the first: the swing's tween already
    // moves in the frame of the hit.
    const int toWin =
        int(std::lround((ClassRychag::kSwingSeconds + ClassRychag::kCameraMoveSeconds +
                         ClassRychag::kLampRiseSeconds) /
                        kStep)) +
        (ClassRychag::kLightPauseFrames - 1) + ClassRychag::kStepsLightToWin;
    EXPECT_EQ(toWin, 293);
    step(toWin - 2);
    EXPECT_EQ(posts(ClassEventsName::HOUSE_WIN), winsBefore);
    // By now: swung over, the contact red, the camera looking from the hero's roof view, the
    // lamp up.
    EXPECT_TRUE(sameTurn(lever->ancor->localRotation(), px::eulerToQuat(ClassRychag::kSwingTo)));
    auto* contact = lever->contact->getBehaviour<px::MeshRenderer>();
    EXPECT_NEAR(contact->color(0).r, 1.0f, 1e-4f);
    EXPECT_NEAR(contact->color(0).g, 0.0f, 1e-4f);
    px::Object* view = hero->posCamLookToRoof.get();
    EXPECT_LT(glm::distance(camera->position(), view->position()), 1e-3f);
    EXPECT_NEAR(lamp->position().y, lampStart + ClassRychag::kLampRise, 1e-4f);
    step(1);
    EXPECT_EQ(posts(ClassEventsName::HOUSE_WIN), winsBefore + 1);

    step(2000);  // the circle and long after
    EXPECT_EQ(posts(ClassEventsName::HOUSE_WIN), winsBefore + 1);
    EXPECT_EQ(posts(ClassEventsName::HERO_TOUCH_RYCHAG), touchesBefore + 1);
}

// The swing goes to the lever's end angles whatever its rest: not 180 degrees on from the rest.
TEST_F(RoofLever, TheSwingEndsAtTheLeversEndAnglesFromAnyRest) {
    lever->ancor->setLocalEulerAngles({-40.0f, 0.0f, 0.0f});
    ASSERT_GT(stepUntilHit(120), 0);
    step(int(ClassRychag::kSwingSeconds / kStep) + 2);
    EXPECT_TRUE(sameTurn(lever->ancor->localRotation(), px::eulerToQuat(ClassRychag::kSwingTo)));
}

// After the win the camera circles the lamp all the way round, a half turn each 6 seconds.
TEST_F(RoofLever, TheCameraCirclesTheLampOnceAllTheWayRound) {
    ASSERT_GT(stepUntilHit(120), 0);
    step(292);
    px::Object* center = lever->centerCamRotate.get();
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(camera->parent(), center);
    EXPECT_EQ(lever->lamp->parent(), center);
    EXPECT_FLOAT_EQ(lever->dur, 6.0f);
    const glm::vec3 atWin = camera->position();
    // The turn read from where the centre faces, in [0, 360).
    auto yaw = [&] {
        glm::vec3 f = center->forward();
        float degrees = glm::degrees(std::atan2(f.x, f.z));
        return degrees < 0 ? degrees + 360.0f : degrees;
    };
    EXPECT_NEAR(yaw(), 0.0f, 1.0f);
    step(int(6.0f / kStep));
    EXPECT_NEAR(yaw(), 180.0f, 3.0f);  // the second half may have begun a frame ago
    step(int(3.0f / kStep));
    EXPECT_GT(yaw(), 270.0f);  // on round the same way, not back
    step(int(3.0f / kStep));
    EXPECT_LT(glm::distance(camera->position(), atWin), 1e-2f);
}

// The circle round the lamp takes 6 seconds a half turn, 10 on the hundredth level (number 99)
// that ends the game; the level is the level mode's.
class RoofLeverOnLevel : public RoofLever,
                         public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(RoofLeverOnLevel, TheLastLevelOfTheGameCirclesSlower) {
    const auto [level, halfCircleSeconds] = GetParam();
    auto* mode = world.createObject("LevelMode")->addBehaviour<ClassLevelModeModule>();
    ASSERT_GT(stepUntilHit(120), 0);
    mode->curLevel = level;
    step(292);
    ASSERT_NE(lever->centerCamRotate.get(), nullptr);
    EXPECT_FLOAT_EQ(lever->dur, halfCircleSeconds);
}

INSTANTIATE_TEST_SUITE_P(Levels, RoofLeverOnLevel,
                         ::testing::Values(std::pair{9, 6.0f}, std::pair{98, 6.0f},
                                           std::pair{99, 10.0f}));

// A piece of a broken hero or a shard falling onto the lever wins nothing; the hero does.
TEST_F(RoofLever, OnlyTheHeroSetsItGoing) {
    hero->object()->setPosition({30.0f, 54.0f, 0.0f});  // away, falling past
    px::Object* shard = world.createObject("Shard");
    shard->setPosition({0.5f, 55.0f, 0.45f});
    shard->addBehaviour<px::Rigidbody>();
    shard->addBehaviour<px::BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
    const uint64_t touchesBefore = posts(ClassEventsName::HERO_TOUCH_RYCHAG);
    step(60);
    EXPECT_GT(shard->position().y, 53.0f);  // it lies on the lever
    EXPECT_FALSE(lever->isActivated);
    EXPECT_EQ(posts(ClassEventsName::HERO_TOUCH_RYCHAG), touchesBefore);

    hero->body->setVelocity({0.0f, 0.0f, 0.0f});
    hero->object()->setPosition({1.0f, 54.5f, 0.0f});
    EXPECT_GT(stepUntilHit(60), 0);
    EXPECT_EQ(posts(ClassEventsName::HERO_TOUCH_RYCHAG), touchesBefore + 1);
}
