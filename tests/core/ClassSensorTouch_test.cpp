// The full-screen tap sensor: one down and one up per tap, the space bar as a tap.
#include "core/ClassSensorTouch.h"

#include <gtest/gtest.h>

#include "BusRecorder.h"
#include "platform/ui/UiTestScene.h"

using Names = std::vector<std::string>;

class SensorTouch : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationCenter::GetI()->clearCallbacks();
        BusRecorder::posts().clear();
        px::Object* area = scene.fullScreen("TouchArea");
        area->getBehaviour<px::UIImage>()->color.a = 0;  // the usual invisible touch area
        sensor = area->addBehaviour<ClassSensorTouch>();
        BusRecorder::listen(scene.world, {"EVENT_TAP_DOWN", "EVENT_TAP_UP"});
        scene.frame();
    }
    void TearDown() override { NotificationCenter::GetI()->clearCallbacks(); }
    UiTestScene scene;
    ClassSensorTouch* sensor = nullptr;
};

TEST_F(SensorTouch, ATapPostsExactlyOneDownAndOneUpWithTheSensor) {
    scene.press({300, 500});
    scene.frame();
    EXPECT_TRUE(sensor->isMouseDown);
    EXPECT_EQ(sensor->mousePos, glm::vec2(150, 250));
    scene.moveTo({320, 540});  // a finger that wanders a little is still one tap
    scene.release({320, 540});
    scene.frames(3);
    ASSERT_EQ(BusRecorder::names(), (Names{"EVENT_TAP_DOWN", "EVENT_TAP_UP"}));
    EXPECT_EQ(BusRecorder::posts()[0].argument, sensor);
    EXPECT_EQ(BusRecorder::posts()[1].argument, sensor);
    EXPECT_FALSE(sensor->isMouseDown);
    EXPECT_EQ(sensor->mousePos, glm::vec2(160, 270));  // where it was let go
}

TEST_F(SensorTouch, TheSpaceBarTaps) {
    scene.key(true);
    scene.frames(2);
    EXPECT_TRUE(sensor->isMouseDown);
    scene.key(false);
    scene.frames(2);
    EXPECT_FALSE(sensor->isMouseDown);
    EXPECT_EQ(BusRecorder::names(), (Names{"EVENT_TAP_DOWN", "EVENT_TAP_UP"}));
}

TEST_F(SensorTouch, SpaceDownAndUpInOneFramePostsOnlyTheDown) {
    scene.key(true);
    scene.key(false);
    scene.frames(3);
    EXPECT_EQ(BusRecorder::names(), (Names{"EVENT_TAP_DOWN"}));
    EXPECT_TRUE(sensor->isMouseDown);  // until the next release
    scene.key(true);                   // the next press posts its own down
    scene.frame();
    scene.key(false);
    scene.frame();
    EXPECT_EQ(BusRecorder::names(), (Names{"EVENT_TAP_DOWN", "EVENT_TAP_DOWN", "EVENT_TAP_UP"}));
}

TEST_F(SensorTouch, AnElementAboveTheAreaKeepsTheTapFromIt) {
    scene.box("PauseButton", {900, 1700}, {150, 150});
    scene.tap({950, 1750});
    EXPECT_TRUE(BusRecorder::posts().empty());
    scene.tap({500, 500});
    EXPECT_EQ(BusRecorder::names().size(), 2u);
}
