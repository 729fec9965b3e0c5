// The Sandbox camera keeps the hero in the frame however fast he falls or flies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "camera/ClassSandboxCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace {

struct FollowCase {
    const char* name;
    float speed;  // units per second, down when negative
};

class SandboxFollow : public ::testing::TestWithParam<FollowCase> {};

// The camera as the Sandbox authors it.
void configureAsTheSandbox(ClassSandboxCamera& follow, px::Camera& camera) {
    std::ifstream in(PX_TEST_SOURCE_DIR "/assets/scenes/Sandbox.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    for (const auto& object : scene["objects"]) {
        if (object["name"] != "Main Camera")
            continue;
        for (const auto& b : object["behaviours"]) {
            if (b["type"] == "Camera") {
                camera.fieldOfView = b["fieldOfView"];
            } else if (b["type"] == "ClassSandboxCamera") {
                follow.offset = {b["offset"][0], b["offset"][1], b["offset"][2]};
                follow.lookOffset = {b["lookOffset"][0], b["lookOffset"][1], b["lookOffset"][2]};
                follow.followSpeed = b["followSpeed"];
                follow.maxBelow = b["maxBelow"];
                follow.maxAbove = b["maxAbove"];
            }
        }
    }
}

TEST_P(SandboxFollow, TheHeroStaysInsideThePortraitFrame) {
    const float speed = GetParam().speed;
    px::World world;
    px::Object* hero = world.createObject("Hero");
    hero->setPosition({1.0f, 0.0f, 0.0f});
    px::Object* eye = world.createObject("Main Camera");
    auto* camera = eye->addBehaviour<px::Camera>();
    auto* follow = eye->addBehaviour<ClassSandboxCamera>();
    configureAsTheSandbox(*follow, *camera);
    follow->target = hero;
    const glm::vec2 screen(540, 960);
    const float reach = 0.8f;  // the hero's feet and head from his centre
    for (int frame = 0; frame < 180; ++frame) {
        world.frame(1.0f / 60.0f);
        glm::vec3 p = hero->position();
        float feet = camera->worldToViewportPoint(p - glm::vec3(0, reach, 0), screen).y;
        float head = camera->worldToViewportPoint(p + glm::vec3(0, reach, 0), screen).y;
        ASSERT_GE(feet, 0.0f) << "frame " << frame << " at height " << p.y;
        ASSERT_LE(head, screen.y) << "frame " << frame << " at height " << p.y;
        hero->setPosition(p + glm::vec3(0, speed / 60.0f, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, SandboxFollow,
                         ::testing::Values(FollowCase{"Hanging", 0.0f},
                                           FollowCase{"SlowFall", -3.0f},
                                           FollowCase{"LongFall", -30.0f},
                                           FollowCase{"FreeFallAfterAFewSeconds", -80.0f},
                                           FollowCase{"ThrownUp", 16.0f},
                                           FollowCase{"ThrownUpHard", 60.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    float height, targetY, blend, expected;
};

TEST(SandboxFollowStep, SmoothsWithinTheLagsAndHoldsAtThem) {
    for (const StepCase& c : {StepCase{0, 0, 0.5f, 0},        // at rest
                              StepCase{0, -1, 0.5f, -0.5f},   // a slow fall is smoothed
                              StepCase{0, -10, 0.1f, -8.8f},  // a fast one is held 1.2 over him
                              StepCase{0, 4, 0.5f, 2},        // a rise is smoothed
                              StepCase{0, 20, 0.1f, 12.5f}})  // a fast one held 7.5 under him
        EXPECT_FLOAT_EQ(ClassSandboxCamera::follow(c.height, c.targetY, c.blend, 1.2f, 7.5f),
                        c.expected);
    // Lags below zero from scene data read as none: the camera sits on the target.
    EXPECT_FLOAT_EQ(ClassSandboxCamera::follow(0, -3, 0.1f, -1, -1), -3);
}

}  // namespace
