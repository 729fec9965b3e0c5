// The reveal around the camera: as the camera moves along a built tower, only the pipes near
// it stay shown.
#include <gtest/gtest.h>

#include "GenerationTest.h"
#include "camera/ClassCamera.h"
#include "generation/PipeKind.h"

namespace {
class LookOnTrubs : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        camera = world.createObject("Camera");
        camera->addBehaviour<ClassCamera>();
    }
    ClassCreatorTrubsRnd* builtTower(float height, int angle) {
        ClassCreatorTrubsRnd* creator = level("base");
        creator->needHeight = height;
        creator->setGlobalAngel(angle);
        creator->init();
        creator->activate(false);
        world.frame(0.021f);  // the reveal
        return creator;
    }
    void moveCameraTo(float y) {
        camera->setPosition({0, y, -10});
        world.frame(1.0f / 60.0f);
    }
    // Every pipe is shown exactly when it lies within the window around the camera.
    void expectWindow(const ClassCreatorTrubsRnd& creator, float y, Limits window) {
        for (const auto& h : creator.arrCreatedTrubs) {
            const bool near =
                pipeBottomOf(*h.get()) < y + window.max && pipeTopOf(*h.get()) > y - window.min;
            EXPECT_EQ(h->object()->activeSelf(), near)
                << "camera " << y << ", pipe " << h->indInArray << " from "
                << pipeBottomOf(*h.get()) << " to " << pipeTopOf(*h.get());
        }
    }
    px::Object* camera = nullptr;
};
}  // namespace

TEST_F(LookOnTrubs, MovingUpAndDownKeepsOnlyThePipesNearTheCamera) {
    ClassCreatorTrubsRnd* creator = builtTower(300, 90);
    EXPECT_EQ(creator->limitsLook, (Limits{15, 15}));
    for (float y = 0.37f; y < 300; y += 1.0f) {
        moveCameraTo(y);
        expectWindow(*creator, y, {15, 15});
        if (HasFailure())
            return;
    }
    for (float y = 299.37f; y > 0; y -= 2.5f) {
        moveCameraTo(y);
        expectWindow(*creator, y, {15, 15});
        if (HasFailure())
            return;
    }
}

// A jump up moves the window at once. (A jump down by more than the window leaves the pipes
// between the old and the new window shown until a mode change resets the indices: the lower
// edge walks down showing every pipe it passes.)
TEST_F(LookOnTrubs, AJumpUpMovesTheWindowAtOnce) {
    ClassCreatorTrubsRnd* creator = builtTower(300, 0);
    moveCameraTo(150.3f);
    expectWindow(*creator, 150.3f, {25, 25});
    moveCameraTo(140.6f);
    expectWindow(*creator, 140.6f, {25, 25});
}

TEST_F(LookOnTrubs, TheWindowFollowsTheAngleUntilTheCameraChangesMode) {
    const std::pair<int, Limits> angles[] = {
        {0, {25, 25}},  {180, {25, 20}}, {-180, {25, 20}}, {135, {20, 25}}, {-135, {20, 25}},
        {45, {20, 25}}, {-45, {25, 20}}, {90, {15, 15}},   {-90, {15, 15}},
    };
    for (const auto& [angle, window] : angles) {
        ClassCreatorTrubsRnd* creator = level("base");
        creator->setGlobalAngel(angle);
        EXPECT_EQ(creator->limitsByAngle, window) << angle;
        world.destroy(creator->object());
    }
    ClassCreatorTrubsRnd* creator = builtTower(300, 90);
    creator->setGlobalAngel(30);  // not a track angle: the window stays
    EXPECT_EQ(creator->limitsByAngle, (Limits{15, 15}));
    moveCameraTo(100.2f);
    creator->setLimitsLook({3, 3}, -1);
    EXPECT_EQ(creator->limitsLook, (Limits{20, 20}));
    expectWindow(*creator, 100.2f, {20, 20});
    moveCameraTo(140.2f);
    expectWindow(*creator, 140.2f, {20, 20});
}

// A track without a fixed height grows as the camera rises, a bounded number of pipes a frame.
TEST_F(LookOnTrubs, AnEndlessTrackGrowsAboveTheCamera) {
    ClassCreatorTrubsRnd* creator = level("base");
    creator->needHeight = 0;
    creator->init();
    creator->activate(false);
    creator->startLookOnTrubs();
    for (float y = 0.5f; y < 120; y += 3.0f) {
        moveCameraTo(y);
        EXPECT_GE(creator->higestYPos, y + 25);
    }
    const size_t before = creator->arrCreatedTrubs.size();
    moveCameraTo(100000.0f);
    EXPECT_EQ(creator->arrCreatedTrubs.size(), before + ClassLookOnTrubs::kMaxNewTrubsPerPass);
}

// A pipe that was destroyed (a replaced or broken one) is stepped over.
TEST_F(LookOnTrubs, APipeThatIsGoneIsSteppedOver) {
    ClassCreatorTrubsRnd* creator = builtTower(300, 0);
    world.destroy(creator->arrCreatedTrubs[20]->object());
    world.frame(1.0f / 60.0f);
    for (float y = 0.37f; y < 300; y += 7.0f)
        moveCameraTo(y);
    for (float y = 299.37f; y > 0; y -= 7.0f)
        moveCameraTo(y);
    moveCameraTo(200.1f);
    for (const auto& h : creator->arrCreatedTrubs) {
        if (!h.get())
            continue;
        EXPECT_EQ(h->object()->activeSelf(),
                  pipeBottomOf(*h.get()) < 225.1f && pipeTopOf(*h.get()) > 175.1f);
    }
}

TEST_F(LookOnTrubs, NothingMovesWhileLookingIsOff) {
    ClassCreatorTrubsRnd* creator = builtTower(300, 0);
    expectWindow(*creator, 0.0f, {25, 25});
    creator->stopLookOnTrubs();
    moveCameraTo(200.3f);
    expectWindow(*creator, 0.0f, {25, 25});
}

// A camera that jumps up the tower and then sinks (an intro's camera touring from the top down)
// after the window was put back at the first pipe: the window is built around it, not left
// empty.
TEST_F(LookOnTrubs, AWindowPutBackAtTheFirstPipeFollowsACameraGoingDown) {
    ClassCreatorTrubsRnd* creator = builtTower(200, 0);
    for (bool byModeChange : {false, true}) {
        SCOPED_TRACE(byModeChange);
        moveCameraTo(150.37f);
        moveCameraTo(149.37f);
        if (byModeChange)
            creator->setLimitsLook(creator->limitsLook, -1);
        else
            creator->startLookOnTrubs();
        const Limits window = creator->limitsLook;
        for (float y = 148.37f; y > 120; y -= 1.0f) {
            moveCameraTo(y);
            expectWindow(*creator, y, window);
            if (HasFailure())
                return;
        }
    }
}
