// The running tower angle, the base pose it picks and the mirroring by side.
#include "camera/ClassCameraRacursController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace {
// Each base pose has its own position, so the tests can tell which one was taken.
const char* const kNames[] = {"output", "0-front", "0-back",    "45",
                              "90",     "135",     "180-front", "180-back"};

// Feeds turns of the tower to the controller and checks the running angle, the base pose chosen
// for it and the pose returned. SetUp() builds eight poses whose x is their index and whose height
// is 10 more, and hands them over in the order of kNames through activate(). Angle and chosen base
// persist between calls, so tests that loop over cases reset what they depend on.
class CameraRacurs : public ::testing::Test {
protected:
    void SetUp() override {
        px::Log::setMuted(true);
        controller = world.createObject("Racurs")->addBehaviour<ClassCameraRacursController>();
        px::Object* holder = world.createObject("CamsRacurs");
        std::vector<px::Handle<px::Object>> cams;
        for (int i = 0; i < 8; ++i) {
            px::Object* o = world.createObject(kNames[i], holder);
            o->setLocalPosition({float(i), 10.0f + float(i), -5.0f});
            o->setLocalEulerAngles({5.0f, 20.0f, 30.0f});
            cams.emplace_back(o);
        }
        controller->activate(cams);
    }
    void TearDown() override { px::Log::setMuted(false); }

    // Gives an empty string when no base is selected, so a missing base fails as a name mismatch
    // instead of a null access.
    std::string baseName() const {
        px::Object* b = controller->selectedBaza.get();
        return b ? b->name() : "";
    }

    px::World world;
    ClassCameraRacursController* controller = nullptr;
};

// std::fmod keeps the sign of its input, so -30 stays -30 and needs the added 360 to become 330.
// Both sides of a comparison go through here to agree on one form.
float wrapped(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}
}  // namespace

TEST_F(CameraRacurs, TheRunningAngleAndItsBaseInStepsOf45) {
    const struct {
        std::vector<float> turns;
        int angle;
        std::string base;
    } cases[] = {
        {{45}, 45, "45"},
        {{45, 45}, 90, "90"},
        {{45, 45, 45}, 135, "135"},
        {{45, 45, 45, 45}, 180, "180-front"},
        {{45, 45, 45, 45, 45}, -135, "135"},
        {{-90}, -90, "90"},
        {{180, 180}, 360, "180-front"},  // not brought back: the base before stays
        {{-45, -45, -45, -45, -45}, 135, "135"},
        {{90, 90, 90}, -90, "90"},
        {{45.9f}, 45, "45"},       // the turn is floored
        {{-0.5f}, -1, "0-front"},  // the base before stays
        {{0}, 0, "0-front"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // The base is reset along with the angle, because -1 and 360 match no base and keep
        // whichever one was selected before.
        controller->currentAngel = 0;
        controller->selectedBaza = controller->baza_0F;
        px::Object* out = nullptr;
        for (float turn : c.turns)
            out = controller->getCameraRacurs(turn, ClassCameraRacursController::SIDE_RIGHT);
        // Five turns of 45 add up to 225, which is brought back to -135. Three of 90 make 270 and
        // end at -90.
        EXPECT_EQ(controller->currentAngel, c.angle);
        EXPECT_EQ(baseName(), c.base);
        ASSERT_EQ(out, controller->transReturn.get());
        // Roll turns with the sign of the angle; past a quarter turn the height is mirrored.
        const float roll = c.angle < 0 ? -30.0f : 30.0f;
        EXPECT_NEAR(wrapped(out->localEulerAngles().z), wrapped(roll), 1e-3f);
        // The height comes from the chosen base and the result from transReturn. For 135 the base
        // stands at 15, so the returned pose must be at -15.
        const float height = controller->selectedBaza->localPosition().y;
        EXPECT_FLOAT_EQ(out->localPosition().y, std::abs(c.angle) <= 90 ? height : -height);
    }
}

TEST_F(CameraRacurs, TheLeftSideMirrorsTheSideAndTheYaw) {
    const struct {
        std::string side;
        float x, yaw;
    } cases[] = {
        {ClassCameraRacursController::SIDE_RIGHT, 3, 20},
        {ClassCameraRacursController::SIDE_LEFT, -3, 340},
        {"anything else", 3, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        // Without this reset the second case would add up to 90 and take another base, with x 4
        // instead of 3.
        controller->currentAngel = 0;
        px::Object* out = controller->getCameraRacurs(45, c.side);  // the 45 base: x 3
        EXPECT_FLOAT_EQ(out->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(out->localPosition().z, -5.0f);
        EXPECT_NEAR(out->localEulerAngles().x, 5.0f, 1e-3f);
        // Mirroring negates the yaw, and -20 reads back as 340. Pitch and depth stay the same on
        // both sides.
        EXPECT_NEAR(out->localEulerAngles().y, c.yaw, 1e-3f);
    }
}

TEST_F(CameraRacurs, ATurnThatIsNoNumberLeavesTheAngle) {
    controller->getCameraRacurs(90, ClassCameraRacursController::SIDE_RIGHT);
    // The third value is a finite number but far beyond the range of an int, so a test for NaN and
    // infinity alone would let it through.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        controller->getCameraRacurs(bad, ClassCameraRacursController::SIDE_RIGHT);
        EXPECT_EQ(controller->currentAngel, 90);
        EXPECT_EQ(baseName(), "90");
    }
}

// Written without the fixture, whose SetUp() would already have activated the controller.
TEST(CameraRacursAlone, BeforeActivationThereIsNoPose) {
    px::World world;
    auto* controller = world.createObject("Racurs")->addBehaviour<ClassCameraRacursController>();
    EXPECT_EQ(ClassCameraRacursController::Instance, controller);
    EXPECT_EQ(controller->getCameraRacurs(45, ClassCameraRacursController::SIDE_RIGHT), nullptr);
    // The turn is still added to the angle although no pose can be returned.
    EXPECT_EQ(controller->currentAngel, 45);
}
