// The red warning screen from its template, and the mover that runs up and down in a pipe.
#include <gtest/gtest.h>

#include "hero/ClassBaseMoveInTruba.h"
#include "hero/ClassRedFailScreen.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/UIImage.h"

namespace {
// Drives two small behaviours by stepping a world by hand at 0.02 seconds a frame, so waits are
// counted in frames and not in real time. The first test reads the colour of the screen's graphic
// after a flash is asked for; the second follows the height of an object inside a pipe and then
// stops and resumes it.
constexpr float kStep = 0.02f;
void step(px::World& world, int n) {
    for (int i = 0; i < n; ++i)
        world.frame(kStep);
}
}  // namespace

TEST(RedFailScreen, ClearUntilAskedThenFlashesRedAndClearsEveryTime) {
    px::World world;
    px::Object* screen = world.cloneTemplate("templates/ui/redFailScreen");
    auto* red = screen->getBehaviourInChildren<ClassRedFailScreen>();
    ASSERT_NE(red, nullptr);
    auto* image = red->object()->getBehaviour<px::Graphic>();
    ASSERT_NE(image, nullptr);
    step(world, 30);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    // The second round shows that a finished flash can be started again. Red must be well visible
    // after 0.1 seconds and clear 0.8 seconds later.
    for (int flash = 0; flash < 2; ++flash) {
        red->startRed();
        step(world, 5);
        EXPECT_GT(image->color.a, 0.3f) << flash;
        EXPECT_GT(image->color.r, 0.9f) << flash;
        step(world, 40);
        EXPECT_NEAR(image->color.a, 0.0f, 1e-4f) << flash;
    }
}

TEST(MoveInTruba, RunsBetweenThePipesEndsAndResumesAfterStops) {
    px::World world;
    px::Object* pipe = world.createObject("Truba");
    pipe->setPosition({0.0f, 10.0f, 0.0f});
    pipe->setLocalScale({0.9f, 4.0f, 0.9f});
    px::Object* thing = world.createObject("Died", pipe);
    thing->setPosition({0.5f, 10.0f, 0.2f});
    auto* mover = thing->addBehaviour<ClassBaseMoveInTruba>();
    mover->speed = 0.25f;
    // The limits are read after one frame, once the mover has run. They are world heights, 1.35
    // either side of the pipe's centre at 10.
    step(world, 1);
    EXPECT_FLOAT_EQ(mover->yLimits.x, 8.65f);
    EXPECT_FLOAT_EQ(mover->yLimits.y, 11.35f);
    float lowest = 1e9f, highest = -1e9f;
    // At 0.25 a frame, 100 frames cover 25 units of travel against a range of 2.7, enough for
    // several turns at both ends.
    for (int i = 0; i < 100; ++i) {
        step(world, 1);
        float y = thing->position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        EXPECT_FLOAT_EQ(thing->position().x, 0.5f);
        EXPECT_FLOAT_EQ(thing->position().z, 0.2f);
    }
    EXPECT_GE(lowest, 8.65f);
    EXPECT_LE(highest, 11.35f);
    EXPECT_GT(highest - lowest, 2.0f);  // it went both ways

    mover->setStopMove();
    mover->setStopMove();  // a second stop keeps the speed of the first
    float stoppedAt = thing->position().y;
    step(world, 10);
    EXPECT_FLOAT_EQ(thing->position().y, stoppedAt);
    mover->setContinueMove();
    step(world, 1);
    // The direction after the stop is not fixed, so only the distance is checked. Had the second
    // stop stored the speed of a mover already at rest, this would be 0.
    EXPECT_NEAR(std::abs(thing->position().y - stoppedAt), 0.25f, 1e-4f);
}
