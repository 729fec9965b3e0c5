// Flights to a target and to a pose: arrival, the nearness notice, and a flight replaced by
// another.
#include "CameraRig.h"

namespace {
// Flies the camera to the hero or to a fixed pose and checks where it lands, whose callback runs
// and which events are posted. The flights to the hero first call fixCurrentTraking() with the
// camera 10 behind him, which sets their destination, and then lift the camera 100 up so that the
// flight has a way to go. The event recorder supplies the step numbers used for the timing checks.
const std::string& kArrived = ClassEventsName::CAMERA_COMES_TO_TARGET;
const std::string& kNear = ClassEventsName::CAM_COME_TO_HERO_NEAST;
}  // namespace

using CameraFlight = CameraRig;

TEST_F(CameraFlight, AFlightWithoutDurationArrivesAtOnceAndIsNearOnceAStepLater) {
    makeCamera({0, 0, -10});
    step();
    camera->fixCurrentTraking();  // the offset: 10 behind the hero
    camObject->setPosition({0, 100, -10});
    int calls = 0;
    camera->moveToTarget(
        hero, 0.0f, [&calls] { ++calls; }, 1);
    EXPECT_EQ(camObject->position(), glm::vec3(0, 0, -10));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events->count(kArrived), 1);
    EXPECT_EQ(events->count(kNear), 0);
    const uint64_t startStep = world.fixedStepCount();
    step(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events->count(kArrived), 1);
    ASSERT_EQ(events->count(kNear), 1);
    // The arrival was logged inside the call itself, so the last entry is the nearness notice.
    EXPECT_EQ(events->heard.back().step, startStep + 1);
    EXPECT_TRUE(camera->isStopLookOnTarget);  // the fragment switches the follow on
}

TEST_F(CameraFlight, NearIsPostedOnceAtTheStepAfterTheFirstDistanceWithinEight) {
    makeCamera({0, 0, -10});
    step();
    camera->fixCurrentTraking();
    camObject->setPosition({0, 100, -10});
    camera->moveToTarget(hero, 1.0f, nullptr, 0);
    const uint64_t startStep = world.fixedStepCount();
    // In loop frame k the watch judges the distance it measured in frame k - 1 and measures
    // again, before the tween moves: each measurement is the distance recorded before its frame.
    std::vector<float> distanceBeforeStep;
    for (int i = 0; i < 80; ++i) {
        distanceBeforeStep.push_back(glm::distance(camObject->position(), {0, 0, -10}));
        step();
    }
    ASSERT_EQ(events->count(kNear), 1);
    ASSERT_EQ(events->count(kArrived), 1);
    // The two events may come in either order, so the nearness entry is looked up by name.
    const uint64_t nearStep =
        events->heard[0].name == kNear ? events->heard[0].step : events->heard[1].step;
    // This is the zero-based loop frame of the notice. A notice in step startStep + 40 gives 39,
    // so the measurement judged is number 38, which must be within 8 while number 37 is not.
    const size_t postFrame = size_t(nearStep - startStep - 1);
    // At least 2 is needed because judged - 1 is an unsigned index and would wrap below zero.
    ASSERT_GE(postFrame, 2u);
    const size_t judged = postFrame - 1;
    EXPECT_LE(distanceBeforeStep[judged], 8.0f);
    EXPECT_GT(distanceBeforeStep[judged - 1], 8.0f);
    EXPECT_EQ(camObject->position(), glm::vec3(0, 0, -10));
}

TEST_F(CameraFlight, ANewFlightReplacesARunningOneWithoutItsCallback) {
    const struct {
        const char* name;
        bool secondToTarget;
    } cases[] = {{"target then pose", false}, {"target then target", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The camera is made in the first case and reused in the second, since another
        // makeCamera() would add a second ClassCamera to the same object.
        if (!camera) {
            makeCamera({0, 0, -10});
            step();
            camera->fixCurrentTraking();
        }
        events->heard.clear();
        camObject->setPosition({0, 100, -10});
        int first = 0, second = 0;
        camera->moveToTarget(
            hero, 1.0f, [&first] { ++first; }, 1);
        step(25);  // half-way: still far from the hero
        ASSERT_GT(glm::distance(camObject->position(), {0, 0, -10}), 8.0f);
        glm::vec3 end = c.secondToTarget ? glm::vec3(0, 0, -10) : glm::vec3(3, 40, -12);
        if (c.secondToTarget)
            camera->moveToTarget(
                hero, 0.5f, [&second] { ++second; }, 0);
        else
            camera->moveTo(end, {20, 0, 0}, 0.5f, [&second] { ++second; });
        // Two seconds outlast both the new flight and what was left of the old one, so a late call
        // of the first callback would be counted.
        step(100);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
        EXPECT_NEAR(glm::distance(camObject->position(), end), 0, 1e-4f);
        EXPECT_EQ(events->count(kArrived), c.secondToTarget ? 1 : 0);
        EXPECT_EQ(events->count(kNear), c.secondToTarget ? 1 : 0);
    }
}

TEST_F(CameraFlight, AnArrivalCallbackMayStartTheNextFlight) {
    makeCamera({0, 0, -10});
    step();
    camera->fixCurrentTraking();
    int poseReached = 0;
    camera->moveToTarget(
        hero, 0.0f,
        [&] {
            camera->moveTo({0, 30, -10}, {0, 0, 0}, 0.2f, [&poseReached] { ++poseReached; });
        },
        1);
    step(30);
    EXPECT_EQ(poseReached, 1);
    EXPECT_EQ(camObject->position(), glm::vec3(0, 30, -10));
    EXPECT_EQ(events->count(kNear), 0);  // the pose flight stopped the first one's watch
}

TEST_F(CameraFlight, AFlightStopsTheCoastAndAFlightWithoutATargetIsRefused) {
    makeCamera({0, 0, -10});
    step();
    camera->speedCam = 1.0f;
    camera->stopSmoothly();
    camera->moveToTarget(nullptr, 1.0f, nullptr, 1);
    EXPECT_NE(camera->corMoveSmouth, 0u);  // refused: nothing changed
    camera->moveToTarget(hero, 0.0f, nullptr, 1);
    EXPECT_EQ(camera->corMoveSmouth, 0u);
    glm::vec3 landed = camObject->position();
    // A coast left running would lift the camera off its landing place during these steps.
    step(10);
    EXPECT_EQ(camObject->position(), landed);
}
