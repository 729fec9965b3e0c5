// Dragging the house selector: the target moves along Z inside its bounds, coasts after the
// finger lifts, and stays put while the selector locks its controls.
#include "core/ClassSensorDragTarget.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BusRecorder.h"
#include "platform/ui/UiTestScene.h"
#include "ui/ClassHousesController.h"

class SensorDragTarget : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationCenter::GetI()->clearCallbacks();
        BusRecorder::posts().clear();
        sensor = scene.fullScreen("DragArea")->addBehaviour<ClassSensorDragTarget>();
        target = scene.world.createObject("CameraRig");
        target->setPosition({3, 4, 100});
        selector = scene.world.createObject("Selector")->addBehaviour<ClassHousesController>();
        sensor->targetDrag = target;
        sensor->houseManager = selector;
        BusRecorder::listen(scene.world, {"ON_DRAG"});
        scene.frame();
    }
    void TearDown() override { NotificationCenter::GetI()->clearCallbacks(); }

    // A vertical drag of that many play-area pixels (up is positive), in steps, then let go.
    void drag(float pixels, int steps = 1) {
        glm::vec2 at{500, 1000};
        scene.press(at);
        scene.frame();
        for (int i = 1; i <= steps; ++i) {
            scene.moveTo(at + glm::vec2(0, 2 * pixels * float(i) / float(steps)));
            scene.frame();
        }
    }
    void letGo() {
        scene.release({500, 1000});
        scene.frame();
    }
    float z() const { return target->position().z; }

    UiTestScene scene;
    ClassSensorDragTarget* sensor = nullptr;
    px::Object* target = nullptr;
    ClassHousesController* selector = nullptr;
};

TEST_F(SensorDragTarget, DragMovesAlongZThenCoastsSlowingDown) {
    drag(100, 4);  // four steps of 25 pixels up
    EXPECT_NEAR(z(), 100 - 100 * 0.03f, 1e-3f);
    EXPECT_NEAR(sensor->curDeltaDrag.y, -0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(sensor->distMove, 100);
    EXPECT_FLOAT_EQ(selector->maxDistDragCam, 100);
    EXPECT_EQ(BusRecorder::posts().size(), 4u);  // one ON_DRAG a step, with the sensor
    EXPECT_EQ(BusRecorder::posts()[0].argument, sensor);
    EXPECT_EQ(target->position().x, 3);
    EXPECT_EQ(target->position().y, 4);

    letGo();  // coasting begins in the frame of the release
    EXPECT_TRUE(sensor->isEndDrag);
    EXPECT_FLOAT_EQ(sensor->distMove, 0);
    scene.frames(9);
    float expected = 97;
    for (int i = 1; i <= 10; ++i)
        expected -= 0.75f * std::pow(0.93f, float(i));
    EXPECT_NEAR(z(), expected, 1e-3f);
    scene.frames(200);
    EXPECT_NE(sensor->curDeltaDrag.y, 0.0f);             // shrinks for ever, never cut to zero
    EXPECT_GT(z(), 97 - 0.75f * 0.93f / 0.07f - 1e-3f);  // and the sum stays bounded
}

TEST_F(SensorDragTarget, BoundsHoldWhileDraggingAndCoasting) {
    target->setPosition({0, 0, 499});
    drag(-200);  // down: towards larger Z, 6 units, one past the bound
    EXPECT_FLOAT_EQ(z(), 500);
    letGo();
    scene.frames(5);
    EXPECT_FLOAT_EQ(z(), 500);
    EXPECT_GT(sensor->curDeltaDrag.y, 0);  // still pushing, still stopped at the bound

    target->setPosition({0, 0, 1});
    drag(200);  // the press frame still coasts it up a little, the drag takes it past 0
    EXPECT_FLOAT_EQ(z(), 0);
    letGo();
}

TEST_F(SensorDragTarget, LockedSelectorKeepsTheTargetButHearsTheFinger) {
    selector->isLockControl = true;
    drag(100, 2);
    EXPECT_FLOAT_EQ(z(), 100);
    EXPECT_FLOAT_EQ(sensor->distMove, 100);
    EXPECT_FLOAT_EQ(selector->maxDistDragCam, 100);
    EXPECT_EQ(BusRecorder::posts().size(), 2u);
    letGo();
    scene.frames(5);
    EXPECT_FLOAT_EQ(z(), 100);  // no coasting either
    selector->isLockControl = false;
    scene.frame();
    EXPECT_LT(z(), 100);  // unlocked, the coasting that went on moves it again
}

TEST_F(SensorDragTarget, APressStopsCoastingAndStartsAFreshMeasure) {
    drag(100);
    letGo();
    scene.frames(3);
    scene.press({500, 300});
    scene.frame();
    EXPECT_FLOAT_EQ(selector->maxDistDragCam, 0);  // clearDist
    EXPECT_FLOAT_EQ(sensor->downPosY, 150);
    EXPECT_FLOAT_EQ(sensor->distMove, 0);
    // Coasting stops only when the new drag begins.
    EXPECT_TRUE(sensor->isEndDrag);
    scene.moveTo({500, 340});
    scene.frame();
    EXPECT_FALSE(sensor->isEndDrag);
}

TEST_F(SensorDragTarget, MissingPartsAndReversedBoundsAreSafe) {
    sensor->minZMove = 500;  // written the wrong way round
    sensor->maxZMove = 0;
    target->setPosition({0, 0, 2});
    drag(100);
    EXPECT_FLOAT_EQ(z(), 0);  // still kept between the two
    letGo();
    sensor->houseManager.reset();  // no selector: nothing locks, nobody is told
    drag(-100);
    EXPECT_FLOAT_EQ(z(), 3);
    letGo();
    scene.world.destroy(target);  // the target went away
    drag(100);
    letGo();
    scene.frames(3);
    EXPECT_FLOAT_EQ(sensor->distMove, 0);
}
