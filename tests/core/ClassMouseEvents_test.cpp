// The per-element tap sensor posts the names its instance holds.
#include "core/ClassMouseEvents.h"

#include <gtest/gtest.h>

#include "BusRecorder.h"
#include "platform/ui/UiTestScene.h"

TEST(MouseEvents, PressAndReleasePostTheInstanceNames) {
    // The bus and the list of posts are shared by the whole process, so both start empty here.
    NotificationCenter::GetI()->clearCallbacks();
    BusRecorder::posts().clear();
    UiTestScene scene;
    auto* plain = scene.box("Plain", {0, 0}, {200, 200})->addBehaviour<ClassMouseEvents>();
    auto* named = scene.box("Named", {500, 500}, {200, 200})->addBehaviour<ClassMouseEvents>();
    // Only this instance gets new names; the plain one keeps the defaults, so a tap on each shows
    // whose names are posted.
    named->EVENT_TAP_DOWN = "ROCKET_DOWN";
    named->EVENT_TAP_UP = "ROCKET_UP";
    BusRecorder::listen(scene.world,
                        {"EVENT_TAP_DOWN", "EVENT_TAP_UP", "ROCKET_DOWN", "ROCKET_UP"});
    scene.tap({100, 100});
    scene.tap({600, 600});
    scene.press({600, 600});
    scene.frame();
    scene.release({50, 1800});  // released elsewhere: still this element's up
    scene.frame();
    // The order is the taps' order, each press before its release, and the default names appear
    // only once.
    EXPECT_EQ(BusRecorder::names(),
              (std::vector<std::string>{"EVENT_TAP_DOWN", "EVENT_TAP_UP", "ROCKET_DOWN",
                                        "ROCKET_UP", "ROCKET_DOWN", "ROCKET_UP"}));
    EXPECT_EQ(BusRecorder::posts()[0].argument, plain);
    EXPECT_EQ(BusRecorder::posts()[2].argument, named);
    // Drops the subscriptions while the recorders still exist, before the scene ends.
    NotificationCenter::GetI()->clearCallbacks();
}
