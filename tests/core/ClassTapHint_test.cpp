// The one-shot hint goes away at the first tap anywhere on the touch area.
#include "core/ClassTapHint.h"

#include <gtest/gtest.h>

#include "core/ClassSensorTouch.h"
#include "core/NotificationCenter.h"
#include "platform/ui/UiTestScene.h"

// Puts a touch area and a hint in one scene; they meet only through the NotificationCenter, whose
// subscriber count shows whether the hint is still listening.
class TapHint : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationCenter::GetI()->clearCallbacks();
        scene.fullScreen("TouchArea")->addBehaviour<ClassSensorTouch>();
        hint = scene.world.createObject("Hint");
        hint->addBehaviour<ClassTapHint>();
        scene.frame();
    }
    void TearDown() override { NotificationCenter::GetI()->clearCallbacks(); }
    size_t subscribers() const {
        return NotificationCenter::GetI()->subscriberCount(ClassSensorTouch::EVENT_TAP_DOWN);
    }
    UiTestScene scene;
    px::Object* hint = nullptr;
};

TEST_F(TapHint, DisappearsAtTheFirstTapAnywhere) {
    // The hint destroys itself at the tap, so its life is followed through a handle and not the
    // raw pointer.
    px::Handle<px::Object> handle(hint);
    EXPECT_EQ(subscribers(), 1u);
    scene.frames(10);
    EXPECT_TRUE(handle.get());
    scene.tap({900, 100});
    EXPECT_FALSE(handle.get());
    EXPECT_EQ(subscribers(), 0u);
    scene.tap({100, 900});  // later taps find nothing to do
}

TEST_F(TapHint, DestroyedBeforeAnyTapItLeavesTheBus) {
    scene.world.destroy(hint);
    scene.frame();
    EXPECT_EQ(subscribers(), 0u);
    // If the destroyed hint were still subscribed, this tap would call into a dead object.
    scene.tap({500, 500});
}

// One frame with the key held is enough, since the hint reacts to the down and not the release.
TEST_F(TapHint, TheSpaceBarCountsAsATap) {
    px::Handle<px::Object> handle(hint);
    scene.key(true);
    scene.frame();
    EXPECT_FALSE(handle.get());
}
