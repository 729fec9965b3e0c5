// The per-step follow, the lowest height, and the framings' offsets.
#include <cmath>

#include "CameraRig.h"

using CameraFollow = CameraRig;

// Checks the follow step by step, then the height limit, the switches that stop the follow and the
// framings that choose its offset. followFromHere() takes the present distance to the hero as the
// offset, so the tests place both first, start the follow and then move the hero. The framing
// poses are instead written before the first step, which converts them into offsets from the hero.
TEST_F(CameraFollow, EachStepCoversTheRateOfTheWayLeft) {
    const struct {
        float durationMove;
        float fraction;  // of the way, for a step of 0.02 s
        float angle;     // of a 10-degree turn, which is not clamped
    } cases[] = {
        {2.0f, 0.04f, 0.4f},
        {25.0f, 0.5f, 5.0f},
        {100.0f, 1.0f, 20.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.durationMove);
        hero->setPosition({0, 0, 0});
        hero->setEulerAngles({0, 0, 0});
        if (!camera)
            makeCamera();
        camObject->setPosition({0, 0, -10});
        camObject->setEulerAngles({0, 0, 0});
        camera->isCameraCanRotate = true;
        followFromHere(c.durationMove);
        hero->setPosition({10, 20, 0});
        hero->setEulerAngles({0, 10, 0});
        step();
        // The fraction is durationMove * 0.02, held at 1 for the position: 25 gives half the way,
        // while 100 gives 2 and is cut to the whole way. The turn keeps the 2, so 10 degrees
        // become 20.
        glm::vec3 expected = glm::vec3(0, 0, -10) + c.fraction * glm::vec3(10, 20, 0);
        if (c.fraction == 1.0f)
            EXPECT_EQ(camObject->position(), expected);  // exactly on the destination
        else
            EXPECT_NEAR(glm::distance(camObject->position(), expected), 0, 1e-4f);
        EXPECT_NEAR(camObject->eulerAngles().y, c.angle, 1e-3f);
        // speedCam is the height gained in this step, here a fraction of the 20 units the hero
        // rose; it is the value a later coast starts from.
        EXPECT_NEAR(camera->speedCam, 20 * c.fraction, 1e-4f);
    }
}

TEST_F(CameraFollow, TheLowestHeightHoldsWhileTheSideFollowGoesOn) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        hero->setPosition({0, 0, 0});
        if (!camera)
            makeCamera();
        camObject->setPosition({0, 0, -10});
        // The camera is back at its start and the hero at the origin by now, so the second pass
        // takes the same offset as the first.
        followFromHere(2.0f);
        camera->setYCamMin(allowed);
        EXPECT_EQ(camera->yLimit, 0.0f);
        hero->setPosition({10, -50, 0});
        // At a rate of 0.04 the way left shrinks to 0.96 of itself in a step. After 300 steps less
        // than a thousandth of a unit remains of the 50.
        step(300);
        EXPECT_NEAR(camObject->position().x, 10, 0.01f);
        if (allowed)
            EXPECT_EQ(camObject->position().y, 0.0f);
        else
            EXPECT_NEAR(camObject->position().y, -50, 0.01f);
    }
}

TEST_F(CameraFollow, NoTargetOrFollowOffLeavesTheCameraAlone) {
    makeCamera({1, 2, 3});
    camera->setOnTraking(2.0f);
    camera->target = nullptr;
    step(5);
    EXPECT_EQ(camObject->position(), glm::vec3(1, 2, 3));
    // The target is back but the follow is off, so each of the two conditions is tested without
    // the other.
    camera->target = hero;
    camera->setOffTraking();
    step(5);
    EXPECT_EQ(camObject->position(), glm::vec3(1, 2, 3));
}

TEST_F(CameraFollow, FramingsTakeTheirSettingsOffsetAndRaiseItWithoutStacking) {
    hero->setPosition({5, 5, 0});
    hero->setEulerAngles({0, 30, 0});
    makeCamera();
    camera->settingUpMode = setting("Up", {1, 2, -8}, {10, 0, 0});
    camera->settingDownMode = setting("Down", {1, -2, -8}, {-10, 0, 0});
    camera->settingIntroMode = setting("Intro", {0, 4, -20});
    camera->settingIntroDMode = setting("IntroD", {0, -4, -20});
    camera->settingIntroLookHouseMode = setting("House", {6, 1, -30});
    step();                              // start-up turns the poses into offsets
    hero->setPosition({100, 100, 100});  // the offsets no longer depend on the hero

    const struct {
        std::function<void()> choose;
        std::string mode;
        glm::vec3 offset;  // with addY 3 where the framing takes one
        float pitch;
        // With addY 3 the up framing goes from 2 to 5. If the second call stacked on the first, it
        // would reach 8.
        float durationMove;  // the up and down framings take 7, the others keep 1
    } cases[] = {
        {[&] { camera->setUpMode(7, 3, false); }, ClassCamera::UP_MODE, {1, 5, -8}, 10, 7},
        {[&] { camera->setDownMode(7, 3, false); }, ClassCamera::DOWN_MODE, {1, 1, -8}, 350, 7},
        {[&] { camera->setIntroMode(3, false); }, ClassCamera::INTRO_MODE, {0, 7, -20}, 0, 1},
        {[&] { camera->setIntroDMode(3, false); }, ClassCamera::INTROd_MODE, {0, -1, -20}, 0, 1},
        {[&] { camera->setIntroLookHouseMode(); }, ClassCamera::INTRO_L_MODE, {6, 1, -30}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Reset for each case, so that a framing that takes no rate is seen to leave the 1 in
        // place and not a 7 from the case before.
        camera->durationMove = 1;
        c.choose();
        c.choose();  // a second call starts again from the setting
        EXPECT_EQ(camera->currentMode, c.mode);
        px::Object* delta = camera->currentDelta.get();
        ASSERT_NE(delta, nullptr);
        EXPECT_NEAR(glm::distance(delta->position(), c.offset), 0, 1e-4f);
        glm::vec3 angles = delta->eulerAngles();
        EXPECT_NEAR(angles.x, c.pitch, 1e-3f);
        // Adding 1 before the wrap and taking it off after turns a yaw of 359.999 into -0.001, so
        // rounding just below zero still passes.
        EXPECT_NEAR(std::fmod(angles.y + 1.0f, 360.0f) - 1.0f, 0, 1e-3f);
        EXPECT_EQ(camera->durationMove, c.durationMove);
    }
}

TEST_F(CameraFollow, MarkersAreHiddenAndTheRenderCameraSwitchesWithTheCamera) {
    px::Object* marker = world.createObject("PointUp");
    auto* mesh = marker->addBehaviour<px::MeshRenderer>();
    makeCamera();
    // The marker is assigned before the first step because start-up is what hides its mesh.
    camera->pointUp = marker;
    step();
    EXPECT_FALSE(mesh->enabled());

    camera->cameraOn(true);
    EXPECT_FALSE(camera->isStopLookOnTarget);
    camera->cameraOff();
    EXPECT_FALSE(view->enabled());
    EXPECT_TRUE(camera->isStopLookOnTarget);
    camera->cameraOn(false);
    EXPECT_TRUE(view->enabled());
    EXPECT_TRUE(camera->isStopLookOnTarget);
}
