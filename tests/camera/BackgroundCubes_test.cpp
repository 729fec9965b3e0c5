// The wall of background cubes: sections shown within the window around the camera, stacked on
// top as it climbs and shown or hidden again as it falls, each frame in a bounded number of
// steps; hidden ones dropped at the bottom; the wall's turn with the tower; the drifting cubes.
#include <gtest/gtest.h>

#include "camera/ClassCubCollection.h"
#include "camera/ClassCubFon.h"
#include "camera/ClassCubFonController.h"
#include "core/ClassDeviceRating.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// Builds a small wall by hand and feeds camera heights straight to showHideFor, so most tests need
// frames only for waking, tweens and destruction.
class BackgroundCubes : public ::testing::Test {
protected:
    // Sections stand this far apart, so the expected heights are its multiples: 131, 262, 393, 524
    // and, seven up, 917.
    static constexpr float kHeight = 131.0f;

    void SetUp() override {
        px::Log::setMuted(true);
        ClassDeviceRating::Rating = ClassDeviceRating::STANDART;
        ClassDeviceRating::IsDone = true;
    }
    void TearDown() override {
        // The rating is static and outlives the fixture's world, so a test that set LOW must not
        // pass it on to the next.
        ClassDeviceRating::Rating = ClassDeviceRating::STANDART;
        px::Log::setMuted(false);
    }
    // A wall of one section at height 0, its markers kHeight apart, with one drifting cube.
    ClassCubFonController* makeWall() {
        px::Object* wall = world.createObject("Wall");
        wall->setActive(false);  // the section is in place before the controller wakes
        px::Object* sectionObject = world.createObject("Section", wall);
        auto* section = sectionObject->addBehaviour<ClassCubCollection>();
        section->pointUp = world.createObject("Up", sectionObject);
        section->pointDown = world.createObject("Down", sectionObject);
        section->pointUp->setLocalPosition({0, kHeight / 2, 0});
        section->pointDown->setLocalPosition({0, -kHeight / 2, 0});
        px::Object* cubeObject = world.createObject("Cube", sectionObject);
        cubeObject->addBehaviour<px::MeshRenderer>();
        auto* cube = cubeObject->addBehaviour<ClassCubFon>();
        cube->x = true;
        // The device test compares the renderer's colour with this one to see that the cube was
        // dressed.
        cube->matsHigh = {px::Material{{0.2f, 0.3f, 0.4f, 1.0f}}};
        auto* controller = wall->addBehaviour<ClassCubFonController>();
        controller->higestCub = section;
        wall->setActive(true);
        world.frame(0.02f);
        return controller;
    }
    // The heights of the sections shown, lowest first.
    std::vector<float> shown(const ClassCubFonController& wall) const {
        // Nothing is sorted here: the heights come in the order of arrCubes, so the comparisons
        // also check that the array runs from the bottom up.
        std::vector<float> heights;
        for (const auto& s : wall.arrCubes)
            if (s && s->object()->activeSelf())
                heights.push_back(s->object()->localPosition().y);
        return heights;
    }

    px::World world;
};

TEST_F(BackgroundCubes, OnlyTheSectionsNearTheCameraAreShown) {
    ClassCubFonController* wall = makeWall();
    ASSERT_EQ(ClassCubFonController::GetI(), wall);
    ASSERT_EQ(wall->sectionCount(), 1);
    // The section's height is the distance between its markers, 65.5 up plus 65.5 down.
    EXPECT_EQ(wall->higestCub->heightLocal, kHeight);
    wall->showHideFor(0);
    // At 0 the window reaches to 74: the section at 131 (bottom 68) is in it; then one at 262
    // (bottom 199) is made to stand above, hidden.
    EXPECT_EQ(wall->sectionCount(), 3);
    EXPECT_EQ(shown(*wall), (std::vector<float>{0, 131}));
}

TEST_F(BackgroundCubes, AClimbAddsOneSectionPerSectionPassedAndHidesThoseBelow) {
    ClassCubFonController* wall = makeWall();
    const struct {
        float camY;
        int sections;
        std::vector<float> shown;
    } climb[] = {
        {0, 3, {0, 131}},     {100, 3, {0, 131}},        {150, 4, {131, 262}},
        {300, 5, {262, 393}}, {400, 6, {262, 393, 524}}, {1000, 10, {917, 1048}},
    };
    for (const auto& c : climb) {
        SCOPED_TRACE(c.camY);
        // Each case goes on from the height the last one reached, 5 at a time, because one call
        // makes only a bounded number of sections and a single leap could stop short.
        for (float y = wall->curLocalCamY; y <= c.camY; y += 5)
            wall->showHideFor(y);
        wall->showHideFor(c.camY);
        // One hidden section waits above those shown: at 150 the sections at 131 and 262 are
        // shown, the one at 0 is hidden below and 393 stands ready, 4 in all.
        EXPECT_EQ(wall->sectionCount(), c.sections);
        EXPECT_EQ(wall->countCubeCreated, c.sections);
        EXPECT_EQ(shown(*wall), c.shown);
    }
}

TEST_F(BackgroundCubes, AFallShowsAndHidesSectionsAndAlwaysEnds) {
    ClassCubFonController* wall = makeWall();
    // Climbs first, so that the falls below have a stack of ready sections to show again.
    for (float y = 0; y <= 700; y += 5)
        wall->showHideFor(y);
    const int made = wall->sectionCount();
    const struct {
        float camY;
        std::vector<float> shown;
    } fall[] = {
        {500, {393, 524}},
        {100, {0, 131}},
        {-5000, {}},  // far below the wall: nothing shown, and the frame ends
        {-5001, {}},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.camY);
        // Each drop is a single call and must settle several sections at once: from 500 to 100 it
        // hides 393 and 524 and shows 131 and 0.
        wall->showHideFor(c.camY);
        EXPECT_EQ(wall->directionCam, -1);
        EXPECT_EQ(shown(*wall), c.shown);
        EXPECT_EQ(wall->sectionCount(), made);  // a fall never makes sections
        // Both indices stay at 0 or above even when no section is left in the window.
        EXPECT_GE(wall->indDown, 0);
        EXPECT_GE(wall->indUp, 0);
    }
    // A leap back up in one frame makes a bounded number of sections; the next frames the rest.
    wall->showHideFor(100000);
    EXPECT_LE(wall->sectionCount(), made + 4);
    // Height 100000 is about 763 sections up, so 400 frames are enough only if a frame adds about
    // two.
    for (int frame = 0; frame < 400; ++frame)
        wall->showHideFor(100000);
    EXPECT_EQ(shown(*wall).size(), 2u);
    // The lowest section shown may have its centre below the window's edge, which is 74 under the
    // camera, by about half a section; 68 leaves a little room over 65.5.
    EXPECT_GT(shown(*wall).front(), 100000 - 74 - 68);
}

TEST_F(BackgroundCubes, ARunsEndDropsTheHiddenSectionsAtTheBottom) {
    ClassCubFonController* wall = makeWall();
    for (float y = 0; y <= 300; y += 5)
        wall->showHideFor(y);
    // Five sections exist here: 0 and 131 hidden below, these two shown, and 524 hidden above.
    ASSERT_EQ(shown(*wall), (std::vector<float>{262, 393}));
    const int before = wall->sectionCount();
    const int up = wall->indUp;
    const int down = wall->indDown;
    wall->removeAllHidedDownest();
    world.frame(0.02f);
    // Only 0 and 131 go; 524 is hidden too but stands above the shown ones and stays.
    EXPECT_EQ(wall->sectionCount(), before - 2);
    // Two entries leave the front of the array, so both indices drop by 2 to keep naming the same
    // sections.
    EXPECT_EQ(wall->indUp, up - 2);
    EXPECT_EQ(wall->indDown, down - 2);
    EXPECT_EQ(wall->downestCub->object()->localPosition().y, 262);
    // The frame above lets the destruction take effect, so the objects are gone from the wall as
    // well as from the array.
    EXPECT_EQ(wall->object()->childCount(), size_t(before - 2));
    wall->showHideFor(310);  // and the wall goes on from where it is
    EXPECT_EQ(shown(*wall), (std::vector<float>{262, 393}));
}

TEST_F(BackgroundCubes, RemovingAllEmptiesTheWallForGood) {
    ClassCubFonController* wall = makeWall();
    wall->showHideFor(0);
    wall->removeAll();
    world.frame(0.02f);
    EXPECT_EQ(wall->sectionCount(), 0);
    EXPECT_FALSE(wall->isEnabledShowUpDown);
    // The cubes themselves are destroyed, not just hidden or dropped from the array.
    EXPECT_TRUE(world.findAll<ClassCubFon>().empty());
    wall->showHideFor(500);  // nothing left to show or to copy
    EXPECT_EQ(wall->sectionCount(), 0);
}

TEST_F(BackgroundCubes, ARichDeviceDressesTheCubesAndAWeakOneHasNoWall) {
    ClassCubFonController* wall = makeWall();
    // No camera height has been fed in yet, so the wall has its one section and this is that
    // section's cube.
    auto* renderer = world.findAll<px::MeshRenderer>().front();
    EXPECT_EQ(renderer->color(0), glm::vec4(0.2f, 0.3f, 0.4f, 1.0f));
    // The first wall has to go before the second is made; its end also clears the static instance.
    world.destroy(wall->object());
    world.frame(0.02f);
    EXPECT_EQ(ClassCubFonController::GetI(), nullptr);

    // Changed before the second wall is built, since the wall settles this while waking.
    ClassDeviceRating::Rating = ClassDeviceRating::LOW;
    wall = makeWall();
    // Even the section placed by hand is removed, not merely left without copies.
    EXPECT_EQ(wall->sectionCount(), 0);
    EXPECT_TRUE(world.findAll<ClassCubFon>().empty());
}

TEST_F(BackgroundCubes, TheWallTurnsWithTheTower) {
    const struct {
        float angel, wall;
    } cases[] = {{0, 0}, {45, 72}, {-45, 72}, {90, 72}, {-90, 72}, {135, 72}, {180, 0}, {-180, 0}};
    // The sign and size of the tower's angle do not matter: 0 and half a turn either way leave the
    // wall at 0, and each other angle listed gives 72.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angel);
        EXPECT_EQ(ClassCubFonController::wallAngleFor(c.angel), c.wall);
    }
    ClassCubFonController* wall = makeWall();
    // Switched off beforehand, so the last check proves that the end of the turn switches it on.
    wall->setEnabledShowUpDown(false);
    wall->startSinhronizedRotYWithCam(90, 0.2f);
    EXPECT_TRUE(wall->isHorizontalCours);
    EXPECT_FALSE(wall->isEnabledShowUpDown);
    // 15 frames make 0.3 s, enough for the 0.2 s turn to finish.
    for (int i = 0; i < 15; ++i)
        world.frame(0.02f);
    EXPECT_NEAR(wall->object()->localEulerAngles().y, 72, 1e-3f);
    EXPECT_TRUE(wall->isEnabledShowUpDown);  // the show/hide resumes once turned
}

TEST(BackgroundCube, ACubeDriftsThroughItsStretchAndWrapsAtTheEnds) {
    // Needs no world: nextOnAxis is called directly, with only the speed and the stretch's end
    // set.
    ClassCubFon cube;
    cube.endPos = -20;
    const struct {
        float speed, from, to;
    } cases[] = {
        {-3, 0, -2},  {-3, -10, -12}, {-3, -17.5f, -19.5f}, {-3, -18, 0},  // -20 or lower: to 0
        {-3, -19, 0}, {3, -10, -8},   {3, -1, -20},         {3, -2, 0},    // above 0: to -20
        {0, -5, -5},
    };
    // A speed of 3 moves the cube by 2 a call. The ends differ: -18 goes to -20 and wraps to 0,
    // while -2 goes to 0 and stays there, so 0 belongs to the stretch and is never skipped.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " from " + std::to_string(c.from));
        cube.speed = c.speed;
        EXPECT_NEAR(cube.nextOnAxis(c.from), c.to, 1e-5f);
    }
}

// Follows which cubes a section counts as drifting while they are switched off, switched on,
// cloned and destroyed.
TEST(BackgroundCube, ASectionDriftsTheCubesThatAreOnAndItsCloneItsOwn) {
    px::World world;
    px::Object* sectionObject = world.createObject("Section");
    auto* section = sectionObject->addBehaviour<ClassCubCollection>();
    std::vector<ClassCubFon*> cubes;
    for (int i = 0; i < 3; ++i) {
        auto* cube = world.createObject("Cube", sectionObject)->addBehaviour<ClassCubFon>();
        cube->y = true;
        cubes.push_back(cube);
    }
    world.frame(0.02f);
    EXPECT_EQ(section->drifting(), 3u);
    // An inactive object and a disabled behaviour each take their cube out of the count, by
    // separate ways.
    cubes[0]->object()->setActive(false);
    cubes[1]->setEnabled(false);
    EXPECT_EQ(section->drifting(), 1u);
    const float still = cubes[0]->object()->localPosition().y;
    const float moving = cubes[2]->object()->localPosition().y;
    world.frame(0.02f);
    EXPECT_EQ(cubes[0]->object()->localPosition().y, still);
    EXPECT_NE(cubes[2]->object()->localPosition().y, moving);
    cubes[0]->object()->setActive(true);
    // Only the first cube returns; the second is still disabled.
    EXPECT_EQ(section->drifting(), 2u);
    px::Object* copy = world.clone(sectionObject, nullptr);
    auto* copied = copy->getBehaviour<ClassCubCollection>();
    world.frame(0.02f);
    // The clone's cubes must join the clone: had they joined the source, this count would have
    // grown.
    EXPECT_EQ(section->drifting(), 2u);
    // The clone keeps the disabled state of the second cube, hence 2 and not 3.
    EXPECT_EQ(copied->drifting(), 2u);
    world.destroy(sectionObject);
    world.frame(0.02f);
    // Destroying the source leaves the clone's count alone, so the clone does not lean on the
    // source's cubes.
    EXPECT_EQ(copied->drifting(), 2u);
}

TEST(BackgroundCube, ACubeStartsSomewhereOnItsStretchAndMovesOnlyAlongItsAxis) {
    px::World world;
    px::Object* section = world.createObject("Section");
    section->addBehaviour<ClassCubCollection>();  // what drifts its cubes
    px::Object* o = world.createObject("Cube", section);
    // The z of 3 lies outside the stretch on purpose: the start must replace it with a place
    // between -20 and 0, while x and y stay as set.
    o->setLocalPosition({0, 7, 3});
    auto* cube = o->addBehaviour<ClassCubFon>();
    cube->z = true;
    cube->endPos = -20;
    cube->rangeSpeedMove = {0.3f, 0.6f};
    world.frame(0.02f);
    // The range bounds the size of the speed only; the cube may drift either way, hence the
    // absolute value.
    EXPECT_GE(std::abs(cube->speed), 0.3f);
    EXPECT_LE(std::abs(cube->speed), 0.6f);
    const glm::vec3 start = o->localPosition();
    EXPECT_LE(start.z, 0.0f);
    EXPECT_GE(start.z, -20.0f);
    // Checked after every frame, so a single position past an end would fail, not just a wrong
    // final one.
    for (int i = 0; i < 200; ++i) {
        world.frame(0.02f);
        EXPECT_EQ(o->localPosition().y, 7);
        EXPECT_EQ(o->localPosition().x, 0);
        EXPECT_LE(o->localPosition().z, 0.0f);
        EXPECT_GE(o->localPosition().z, -20.0f);
    }
    // Clearing the flag holds the cube where it is, from the very next frame.
    cube->isMoveAlow = false;
    const glm::vec3 held = o->localPosition();
    world.frame(0.02f);
    EXPECT_EQ(o->localPosition(), held);
}
