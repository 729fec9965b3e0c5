// Coasting to a stop and shaking the rig.
#include "CameraRig.h"

using CameraCoastAndShake = CameraRig;

// Checks how the camera coasts on after a follow and how a shock shakes the rig around it. A coast
// starts from speedCam, moves the camera at once and again in each later step until it fades or
// the follow resumes. A shake displaces the rig's local position for durShake seconds and must
// leave no offset behind, so the tests compare against the pose held before it.
TEST_F(CameraCoastAndShake, TheCoastKeepsNinetyFourPercentOfEachStep) {
    makeCamera({0, 0, 0});
    step();
    camera->speedCam = 1.0f;  // as after a rise of one unit a step
    camera->stopSmoothly();
    camera->stopSmoothly();  // no second routine
    EXPECT_NEAR(camObject->position().y, 0.94f, 1e-6f);
    step();
    EXPECT_NEAR(camObject->position().y, 0.94f + 0.8836f, 1e-5f);
    step(400);
    const float sum = 0.94f / (1 - 0.94f);  // 15.67
    EXPECT_NEAR(camObject->position().y, sum, 1e-3f);
    EXPECT_LE(camObject->position().y, sum + 1e-4f);
}

TEST_F(CameraCoastAndShake, TheCoastEndsWhenTheFollowResumesAndMayCoastAgainLater) {
    makeCamera({0, 0, 0});
    step();
    camera->target = nullptr;  // the follow itself moves nothing here
    camera->speedCam = -1.0f;
    camera->stopSmoothly();
    step(3);
    camera->setOnTraking(-1);
    step();
    EXPECT_EQ(camera->corMoveSmouth, 0u);
    const float stopped = camObject->position().y;
    step(5);
    EXPECT_EQ(camObject->position().y, stopped);
    EXPECT_LT(stopped, -3.0f);  // a negative speed lowers the camera

    camera->speedCam = -1.0f;
    // The coast moves 0.94 in the call, then 0.8836 and about 0.8306 in the two steps, about 2.65
    // in total, which clears the bound of 2.
    camera->stopSmoothly();
    step(2);
    EXPECT_LT(camObject->position().y, stopped - 2.0f);
}

TEST_F(CameraCoastAndShake, AShakeMovesTheRigAroundItsRestAndPutsItBackExactly) {
    makeCamera();
    rig->setLocalPosition({1, 2, 3});
    const glm::vec3 rest = rig->localPosition();
    camera->durShake = 0.6f;
    camera->strangeShake = 0.5f;
    step();
    camera->startShock();
    float largest = 0;
    for (int i = 0; i < 15; ++i) {
        step();
        glm::vec3 offset = rig->localPosition() - rest;
        largest = std::max(largest, glm::length(offset));
        EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(offset.z), 0.5f + 1e-5f);
    }
    EXPECT_GT(largest, 0.05f);
    camera->startShock();  // again, half-way through the first
    // The shake lasts 0.6 s, or 30 steps. The first would have ended 15 steps after this second
    // shock, so still being off rest after 20 proves that the time starts again.
    step(20);
    EXPECT_NE(rig->localPosition(), rest);
    step(30);
    EXPECT_EQ(rig->localPosition(), rest);
    EXPECT_EQ(camObject->localPosition(), glm::vec3(0, 0, -10));  // the camera is not shaken
}

TEST_F(CameraCoastAndShake, NoRigNoShake) {
    makeCamera();
    world.destroy(rotate);
    step();
    camera->startShock();
    step(5);
    EXPECT_EQ(rig->localPosition(), glm::vec3(0));
}
