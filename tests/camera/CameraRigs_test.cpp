// The rig's endless turn, the menu sways and the run report's camera section.
#include <nlohmann/json.hpp>

#include "CameraRig.h"
#include "camera/ClassCamControllerMainMenu.h"
#include "camera/ClassCameraRacursController.h"
#include "camera/ClassCameraRotateInMenu.h"
#include "platform/scene/MathUtil.h"
#include "platform/scene/Report.h"

using CameraRigs = CameraRig;

// Covers the slower camera motions and what the run report says of the camera. The rig's turn
// waits for endMove(), the menu sway for init(), and the menu turn runs from its first frames
// until stopAction(). Motion is checked by stepping 0.02 s at a time to a known point of a swing
// and reading the local angles, where a negative angle reads back as 360 less its size.
TEST_F(CameraRigs, TheRigTurnsOnceItsClipHasEnded) {
    EXPECT_EQ(ClassCameraRotate::CameraRotate, rotate);
    rotate->speedRotate = 0.5f;
    step(3);
    EXPECT_NEAR(glm::length(rig->localEulerAngles()), 0, 1e-4f);
    rotate->endMove();
    rotate->endMove();  // one turn, not two
    step(10);
    // Ten steps at 0.5 degrees make 5. A second turn started by the repeated call would make it
    // 10.
    EXPECT_NEAR(rig->localEulerAngles().y, 5.0f, 1e-3f);
}

TEST_F(CameraRigs, TheMenuCameraStandsOffByTheTowerAngle) {
    auto* racurs = world.createObject("Racurs")->addBehaviour<ClassCameraRacursController>();
    auto* menu = world.createObject("Menu")->addBehaviour<ClassCamControllerMainMenu>();
    const struct {
        int angle;
        float z;
    } cases[] = {{45, 0}, {90, 0}, {-90, 0}, {180, 7}, {-180, 7}, {-45, 7}, {0, 3}, {135, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        racurs->currentAngel = c.angle;
        // Put back to 3 for each case, so that 0 and 135, which set no distance of their own, are
        // seen to leave the value alone. The rule is not symmetric: 45 gives 0 but -45 gives 7.
        menu->camPos.z = 3;
        EXPECT_EQ(menu->distanceForAngle(c.angle), c.z);
        EXPECT_EQ(menu->camPos.z, c.z);
    }
}

TEST_F(CameraRigs, TheMenuSwaySwingsBothWaysAndComesBackWhenAsked) {
    px::Object* pivot = world.createObject("Pivot");
    px::Object* menuCam = world.createObject("MenuCam", pivot);
    menuCam->setLocalPosition({0, 1, -4});
    auto* menu = world.createObject("Menu")->addBehaviour<ClassCamControllerMainMenu>();
    menu->cam = menuCam;
    menu->rotateObj = pivot;
    menu->camPos = {0, 2, -9};
    menu->speedRotate = 1.0f;
    menu->amplitude = 20;
    menu->init();
    step(3);
    EXPECT_EQ(menuCam->localPosition(), glm::vec3(0, 2, -9));
    step(25);  // the first leg: half a leg's time, to one side
    EXPECT_NEAR(pivot->localEulerAngles().y, 20, 0.5f);
    step(50);  // a whole leg to the other side
    EXPECT_NEAR(pivot->localEulerAngles().y, 340, 0.5f);

    int back = 0;
    // Both the camera's local position from before init() and the pivot's zero angle must be
    // restored, and the callback must run once.
    menu->goToStartPos([&back] { ++back; });
    step(60);
    EXPECT_EQ(back, 1);
    EXPECT_NEAR(glm::distance(menuCam->localPosition(), {0, 1, -4}), 0, 1e-4f);
    EXPECT_NEAR(std::fmod(pivot->localEulerAngles().y + 1, 360.0f) - 1, 0, 1e-3f);
    // These steps last longer than a whole leg, so a sway that was still running would show.
    step(60);
    EXPECT_NEAR(std::fmod(pivot->localEulerAngles().y + 1, 360.0f) - 1, 0, 1e-3f);  // no sway
}

TEST_F(CameraRigs, TheMenuTurnSwingsBetweenItsPosesUntilStopped) {
    px::Object* o = world.createObject("Turning");
    auto* turn = o->addBehaviour<ClassCameraRotateInMenu>();
    turn->minRotate = {0, -10, 0};
    turn->maxRotate = {0, 10, 0};
    turn->duration = 0.5f;
    step(25);  // 0.5 s: at the low pose
    EXPECT_NEAR(o->localEulerAngles().y, 350, 0.1f);
    // The first leg covers 10 degrees from the middle in one duration, and a full swing covers 20
    // in two.
    step(50);  // 1 s more: at the high pose
    EXPECT_NEAR(o->localEulerAngles().y, 10, 0.1f);
    step(50);  // and back
    EXPECT_NEAR(o->localEulerAngles().y, 350, 0.1f);
    // Stops the turn in the middle of a swing, where a motion still running would change the
    // angle.
    step(20);
    turn->stopAction();
    const float stopped = o->localEulerAngles().y;
    step(30);
    EXPECT_EQ(o->localEulerAngles().y, stopped);
}

TEST_F(CameraRigs, TheReportGivesTheCameraPositionAndTheAngle) {
    // The camera section is absent until a level camera exists, even though the rig already holds
    // a render camera.
    EXPECT_FALSE(nlohmann::json::parse(px::Report::build().toJson()).contains("camera"));
    makeCamera({1, 2, -10});
    auto* racurs = world.createObject("Racurs")->addBehaviour<ClassCameraRacursController>();
    racurs->currentAngel = -45;
    nlohmann::json report = nlohmann::json::parse(px::Report::build().toJson());
    ASSERT_TRUE(report.contains("camera"));
    EXPECT_EQ(report["camera"]["pos"], nlohmann::json::array({1, 2, -10}));
    EXPECT_EQ(report["camera"]["angle"], -45);
    EXPECT_EQ(report["angle"], -45);
}
