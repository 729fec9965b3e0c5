// The drag sensor posts one event per pointer callback, in the order they come.
#include "core/ClassSensorMouse.h"

#include <gtest/gtest.h>

#include "BusRecorder.h"
#include "platform/ui/UiTestScene.h"

// The tap never moves, so it gives only a down and an up. The later press becomes a drag at its
// first move, and on release the up is posted before the end of the drag.
TEST(SensorMouse, EachCallbackPostsTheEventOfItsName) {
    NotificationCenter::GetI()->clearCallbacks();
    BusRecorder::posts().clear();
    UiTestScene scene;
    auto* sensor = scene.fullScreen("Floors")->addBehaviour<ClassSensorMouse>();
    BusRecorder::listen(scene.world,
                        {"ON_DOWN", "ON_UP", "ON_BEGIN_DRAG", "ON_DRAG", "ON_END_DRAG"});
    scene.tap({500, 500});
    scene.press({500, 500});
    scene.moveTo({500, 600});
    scene.frame();
    scene.moveTo({500, 700});
    scene.release({500, 700});
    scene.frame();
    EXPECT_EQ(BusRecorder::names(),
              (std::vector<std::string>{"ON_DOWN", "ON_UP", "ON_DOWN", "ON_BEGIN_DRAG", "ON_DRAG",
                                        "ON_DRAG", "ON_UP", "ON_END_DRAG"}));
    // Each post must carry the sensor itself, so a listener can tell which one sent it.
    for (const auto& post : BusRecorder::posts())
        EXPECT_EQ(post.argument, sensor) << post.name;
    // The center is a singleton that outlives this scene, so its callbacks are dropped before and
    // after.
    NotificationCenter::GetI()->clearCallbacks();
}
