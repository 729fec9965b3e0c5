// The places a level is set in: the floors beside a track, the house's roof, the finished house
// on the column's last track, the pedestal.
#include <gtest/gtest.h>

#include <vector>

#include <filesystem>

#include "camera/ClassCamera.h"
#include "camera/ClassLightControlManager.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassTrubaJumper.h"
#include "platform/data/AssetLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/WorldText.h"
#include "scenario/ClassBasePlace.h"
#include "scenario/ClassEtazh.h"
#include "scenario/ClassFinishHouse.h"
#include "scenario/ClassHouse.h"
#include "scenario/ClassHouseActivating.h"
#include "scenario/ClassPedistal.h"
#include "scenario/ClassPlaceHole.h"
#include "scenario/ClassScenarioChecker.h"
#include "track/ClassRychag.h"

namespace {

// One entry per floor, in the list's order. A floor that is gone gives -999, so a dead handle
// shows up as a wrong height in the comparison and is not dereferenced.
std::vector<float> localHeights(const std::vector<px::Handle<ClassEtazh>>& floors) {
    std::vector<float> out;
    for (const auto& f : floors)
        out.push_back(f ? f->object()->localPosition().y : -999.0f);
    return out;
}

// The same for floors held as plain objects, which is how the finished house keeps them.
// ClassHouse holds behaviours, so the overload above goes through object().
std::vector<float> localHeights(const std::vector<px::Handle<px::Object>>& floors) {
    std::vector<float> out;
    for (const auto& f : floors)
        out.push_back(f ? f->localPosition().y : -999.0f);
    return out;
}

}  // namespace

class Places : public ::testing::Test {
protected:
    // The notification centre is one for the whole process and outlives a test, so its callbacks
    // are cleared both here and in TearDown. Otherwise an event could reach a place from an
    // earlier test's world.
    void SetUp() override {
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setSink([this](px::Log::Level, std::string_view line) { log.emplace_back(line); });
        px::Log::setMuted(true);
    }
    void TearDown() override {
        // The sink captures this and writes to log. Members are destroyed in reverse order, log
        // before world, so the sink has to go now: anything logged while the world is torn down
        // would land in a dead vector.
        px::Log::setSink(nullptr);
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
    }
    // The track is never built here. It only offers a base position and a height, so its top is
    // baseY + height.
    ClassCreatorTrubsRnd* track(float height, float baseY = 0.0f) {
        px::Object* o = world.createObject("Track");
        o->setPosition({0.0f, baseY, 0.0f});
        auto* creator = o->addBehaviour<ClassCreatorTrubsRnd>();
        creator->needHeight = height;
        return creator;
    }
    // The authored house beside the column: its first floor at -10, a floor step of 10.
    ClassHouse* houseFloors() {
        // The frame lets the clone start up before a test changes its fields or posts an event to
        // it.
        px::Object* o = world.cloneTemplate("templates/places/houseFloors");
        world.frame(px::World::kFixedStep);
        return o->getBehaviour<ClassHouse>();
    }
    // Posts by hand what a finished track announces, with the track as the argument. A house must
    // already be listening, so call houseFloors() first.
    void built(ClassCreatorTrubsRnd* t) {
        NotificationCenter::GetI()->postNotification(ClassEventsName::LEVEL_TRACK_CREATED, t);
    }
    std::vector<float> floorLabels(const ClassHouse& house) const {
        std::vector<float> out;
        for (const auto& f : house.arrEtazh)
            out.push_back(std::stof(f->textNum1->text));
        return out;
    }

    px::World world;
    std::vector<std::string> log;
};

TEST_F(Places, FloorsAreBuiltUpToTheTrackAtTheirStepWithTheWallOverThem) {
    ClassHouse* house = houseFloors();
    ASSERT_NE(house, nullptr);
    built(track(35.0f));
    // From -10 in steps of 10 the last floor that fits under 35 is 30. The next would be at 40.
    EXPECT_EQ(localHeights(house->arrEtazh), (std::vector<float>{-10, 0, 10, 20, 30}));
    EXPECT_EQ(floorLabels(*house), (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_EQ(house->arrEtazh.back()->indInArray, 4);
    px::Object* wall = house->stena.get();
    // The floors span -10 to 30, so the wall is centred on their middle, 10, and scaled to their
    // span, 40.
    EXPECT_FLOAT_EQ(wall->localPosition().y, 10.0f);
    EXPECT_FLOAT_EQ(wall->localScale().y, 40.0f);
    // The roof stays 3 above the top floor, as authored above the first.
    EXPECT_FLOAT_EQ(house->roof->position().y, 33.0f);
}

TEST_F(Places, FloorsFollowTheColumnUpAsTracksAreBuiltAndNeverComeDown) {
    ClassHouse* house = houseFloors();
    built(track(35.0f));
    // The new top at 75.5 takes the existing floors on from 30 to 70. That makes nine in all,
    // counting the one at -10.
    built(track(40.0f, 35.5f));  // the next jumper's track, its top at 75.5
    EXPECT_EQ(localHeights(house->arrEtazh).back(), 70.0f);
    EXPECT_EQ(house->numEtazh, 9);
    // This top is at 10, far below the highest floor. The count stays at nine, so floors already
    // built are not taken away.
    built(track(10.0f));  // a lower track adds nothing
    EXPECT_EQ(house->numEtazh, 9);
}

// Building climbs by the step until it passes the track's top, and a step of zero or less would
// never get there. Only the first floor is listed then.
TEST_F(Places, AStepNotAboveZeroAddsNoFloorsInsteadOfLoopingForEver) {
    for (float step : {0.0f, -10.0f}) {
        ClassHouse* house = houseFloors();
        house->stepEtazh = step;
        built(track(35.0f));
        EXPECT_EQ(house->arrEtazh.size(), 1u) << step;
        // Each pass removes its house, runs a frame so that the removal is carried out, and clears
        // the callbacks. The next pass then has only its own house listening.
        world.destroy(house->object());
        world.frame(px::World::kFixedStep);
        NotificationCenter::GetI()->clearCallbacks();
    }
}

// With isNeedActivate off the track event is ignored altogether: not even the first floor enters
// the list, unlike the bad step above, which leaves one. setLimitsLook is ignored too, so the
// limits stay at their default.
TEST_F(Places, APlaceThatNeedsNoActivationKeepsItsFloorsAndItsWindow) {
    ClassHouse* house = houseFloors();
    house->isNeedActivate = false;
    built(track(35.0f));
    house->setLimitsLook({5.0f, 5.0f});
    EXPECT_EQ(house->arrEtazh.size(), 0u);
    EXPECT_EQ(house->limitsLook, Limits());
}

// BasePlace is a static pointer to the current place. It has to fall back to null once the
// destroyed house is really gone, which is checked after a frame, or later readers would follow a
// dangling pointer.
TEST_F(Places, OnePlaceIsRegisteredWhileItLives) {
    ClassHouse* house = houseFloors();
    EXPECT_EQ(ClassBasePlace::BasePlace, house);
    world.destroy(house->object());
    world.frame(px::World::kFixedStep);
    EXPECT_EQ(ClassBasePlace::BasePlace, nullptr);
}

// Adds the two sides of placing a finished house: the house from its template and a jumper whose
// track it is to stand on.
class FinishedHouse : public Places {
protected:
    ClassHouseActivating* activating() {
        px::Object* o = world.cloneTemplate("templates/places/finishHouse");
        world.frame(px::World::kFixedStep);
        return o->getBehaviour<ClassHouseActivating>();
    }
    // A jumper carrying a track of the height, with the roof lever on its top.
    ClassTrubaJumper* jumper(float height) {
        px::Object* j = world.createObject("house1_level10_LAST_000");
        // With the track 0.5 above the jumper, the track's base ends up at 200.5, the height the
        // placing tests count from.
        j->setPosition({3.0f, 200.0f, -2.0f});
        auto* behaviour = j->addBehaviour<ClassTrubaJumper>();
        px::Object* t = world.createObject("Track", j);
        t->setLocalPosition({0.0f, 0.5f, 0.0f});
        auto* creator = t->addBehaviour<ClassCreatorTrubsRnd>();
        creator->needHeight = height;
        // The link is set by hand, as placeHouse is given only the jumper and has to reach the
        // track through it.
        behaviour->track = creator;
        world.cloneTemplate("templates/levers/roof", t);
        world.frame(px::World::kFixedStep);
        return behaviour;
    }
};

// A wall 55 high about 45 for a height of 100 from 5 below: the first floor at -10, then one
// every 10 up to the track's top.
TEST_F(FinishedHouse, WallFloorsAndLampFitTheTrackHeight) {
    struct Case {
        float height;
        float startYStena;
        float step;
        float wallHalf;
        float wallCentre;
        std::vector<float> floors;
    };
    // The wall's foot is its centre less its half height: 45 - 55 = -10, 7.5 - 17.5 = -10 and 10 -
    // 10 = 0. Starts of -5 and 5 give the same foot, so the sign doesn't matter. Unlike
    // ClassHouse, floors go on until one reaches the height: 25 ends at 30, 100 at exactly 100. A
    // step of zero leaves the single floor at the foot.
    const std::vector<Case> cases = {
        {100.0f, -5.0f, 10.0f, 55.0f, 45.0f, {-10, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {25.0f, 5.0f, 10.0f, 17.5f, 7.5f, {-10, 0, 10, 20, 30}},
        {20.0f, 0.0f, 0.0f, 10.0f, 10.0f, {0}},
    };
    for (const Case& c : cases) {
        ClassHouseActivating* h = activating();
        ClassFinishHouse* house = h->house.get();
        house->startYStena = c.startYStena;
        house->stepEtazh = c.step;
        house->activate(c.height, 2);
        EXPECT_FLOAT_EQ(house->stena->localScale().y, c.wallHalf) << c.height;
        EXPECT_FLOAT_EQ(house->stena->localPosition().y, c.wallCentre) << c.height;
        EXPECT_EQ(localHeights(house->arrEtazh), c.floors) << c.height;
        // The lamp's top (a two-unit cylinder) is at the height; the black circle sits on the
        // last floor.
        EXPECT_FLOAT_EQ(house->lamp->localPosition().y + house->lamp->localScale().y, c.height);
        // The circle is measured from the last floor built and not from the height. For 25 that
        // floor is at 30, above the lamp's top.
        px::Object* last = house->arrEtazh.back().get();
        EXPECT_FLOAT_EQ(house->blackCircle->localPosition().y,
                        last->localPosition().y + last->localScale().y + 0.1f);
        world.destroy(h->object());
    }
}

// Groups count from 1, so group 1 takes etazhMaterials[0] and group 10 takes index 9. The values
// -1, 0 and 11 lie just outside and leave the authored material alone.
TEST_F(FinishedHouse, FloorsTakeTheGroupsColourAndAGroupWithoutOneKeepsTheirs) {
    struct Case {
        int group;
        bool painted;
    };
    for (const Case& c :
         std::vector<Case>{{1, true}, {10, true}, {-1, false}, {0, false}, {11, false}}) {
        ClassFinishHouse* house = activating()->house.get();
        // Copied before activate(), which may repaint the very floor it is read from.
        const px::Material authored =
            house->etazh->getBehaviour<px::MeshRenderer>()->getMaterials().front();
        house->activate(30.0f, c.group);
        for (const auto& floor : house->arrEtazh) {
            const px::Material& now =
                floor->getBehaviour<px::MeshRenderer>()->getMaterials().front();
            // The list is indexed only for a painted group. For 0 or -1 the cast to size_t would
            // wrap round to a huge index.
            EXPECT_EQ(now, c.painted ? house->etazhMaterials[size_t(c.group - 1)] : authored)
                << c.group;
        }
    }
}

// The first call builds twelve floors, the second needs five. The frame lets the old ones go
// before the children are counted, and the authored floor is itself one of the five.
TEST_F(FinishedHouse, PlacedAgainItBuildsItsFloorsAfreshNotOnTopOfTheLastOnes) {
    ClassFinishHouse* house = activating()->house.get();
    house->activate(100.0f, 1);
    house->activate(30.0f, 1);
    world.frame(px::World::kFixedStep);
    EXPECT_EQ(localHeights(house->arrEtazh), (std::vector<float>{-10, 0, 10, 20, 30}));
    EXPECT_EQ(house->etazh->parent()->childCount(), 5u);
}

// Follows the whole path: a hidden house is shown, moved to the track's base, sized to its height
// and tied to the lever, and then lit.
TEST_F(FinishedHouse, StandsOnTheLastTrackAndItsLeverLightsIt) {
    ClassHouseActivating* h = activating();
    h->deactivate();
    EXPECT_FALSE(h->object()->activeSelf());
    ClassTrubaJumper* j = jumper(40.0f);
    h->placeHouse(j, 3);
    EXPECT_TRUE(h->object()->activeSelf());
    // Back under its own parent (the scene root), where the track's base was.
    EXPECT_EQ(h->object()->parent(), nullptr);
    EXPECT_EQ(h->object()->position(), glm::vec3(3.0f, 200.5f, -2.0f));
    ClassFinishHouse* house = h->house.get();
    EXPECT_EQ(house->arrEtazh.size(), 6u);  // -10 to 40
    // The lever hangs under the jumper's track and not under the house, so placeHouse has to find
    // it there and hand it the house.
    ClassRychag* lever = j->object()->getBehaviourInChildren<ClassRychag>();
    ASSERT_NE(lever, nullptr);
    EXPECT_EQ(lever->house.get(), house);

    EXPECT_FALSE(house->lightLamp->activeSelf());
    // Lighting swaps the look: lamp light, ray and stars come on, and the black circle that
    // covered the dark lamp goes off.
    house->setLight();
    EXPECT_TRUE(house->lightLamp->activeSelf());
    EXPECT_TRUE(house->ray->activeSelf());
    EXPECT_TRUE(house->starsEffect->activeSelf());
    EXPECT_FALSE(house->blackCircle->activeSelf());
}

TEST_F(FinishedHouse, OwnLeverStandsHalfItsWidthAboveTheTrack) {
    ClassHouseActivating* h = activating();
    // This lever is a child of the house and is set as its rychag, apart from the one jumper()
    // puts on the track. The track's top is 200.5 + 40 = 240.5, and half the lever's width is
    // added to that.
    px::Object* lever = world.cloneTemplate("templates/levers/roof", h->object());
    h->rychag = lever->getBehaviour<ClassRychag>();
    h->placeHouse(jumper(40.0f), 1);
    EXPECT_FLOAT_EQ(lever->position().y, 200.5f + 40.0f + h->rychag->width * 0.5f);
}

TEST_F(FinishedHouse, AJumperWithoutATrackLeavesTheHouseHidden) {
    ClassHouseActivating* h = activating();
    h->deactivate();
    // A null jumper leaves the house as deactivate() left it.
    h->placeHouse(nullptr, 1);
    EXPECT_FALSE(h->object()->activeSelf());
}

TEST_F(Places, PedestalTakesTheMaterialOfItsNumberAndIsHiddenUntilThen) {
    px::Object* o = world.createObject("Pedistal");
    // The renderer gets a material first, so there is one to replace.
    o->addBehaviour<px::MeshRenderer>()->setMaterials({px::Material{}});
    auto* pedestal = o->addBehaviour<ClassPedistal>();
    pedestal->materials = {{.color = {1, 0, 0, 1}},
                           {.color = {0, 1, 0, 1}},
                           {.color = {0, 0, 1, 1}},
                           {.color = {1, 1, 0, 1}}};
    EXPECT_FALSE(o->activeSelf());
    // Integer division gives 3, and the index counts from 0, so the fourth material, yellow, is
    // taken.
    pedestal->activate(37 / 10);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->getBehaviour<px::MeshRenderer>()->getMaterials().front().color,
              glm::vec4(1, 1, 0, 1));
    pedestal->activate(9);  // no such material: shown as it is
    EXPECT_EQ(o->getBehaviour<px::MeshRenderer>()->getMaterials().front().color,
              glm::vec4(1, 1, 0, 1));
    pedestal->deactivate();
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(Places, TheShaftFitsTheTrackAndItsDayTakesOverFromTheLampTheGameCameraCarries) {
    px::Object* rig = world.createObject("GameCamera");
    rig->addBehaviour<px::Camera>();
    auto* camera = rig->addBehaviour<ClassCamera>();
    px::Object* lampObject = world.createObject("HeroLamp", rig);
    auto* lamp = lampObject->addBehaviour<px::Light>();
    lamp->kind = px::LightType::Point;
    lamp->intensity = 4.0f;
    // The lamp is reached through the camera's heroLamp, which must be set before the shaft looks
    // for it.
    camera->heroLamp = lampObject;
    px::Object* o = world.cloneTemplate("templates/places/shaft");
    auto* shaft = o->getBehaviour<ClassPlaceHole>();
    ASSERT_NE(shaft, nullptr);
    world.frame(px::World::kFixedStep);
    ClassCreatorTrubsRnd* t = track(100.0f);
    // Set by hand beside needHeight, because the track is not really built.
    t->higestYPos = 100.0f;
    // Far below the mouth, so that the light starts fully on the lamp's side: day 0, lamp at its
    // own 4.
    rig->setPosition({-12, -300, 0});
    built(t);
    for (int i = 0; i < 3; ++i)
        world.frame(px::World::kFixedStep);

    // The walls reach from the bottom to the top, the grass and the frame wait there (the pipe
    // across the mouth is one unit thick).
    EXPECT_FLOAT_EQ(shaft->stena->position().y, 49.0f);
    EXPECT_FLOAT_EQ(shaft->stena->localScale().y, 100.0f);
    EXPECT_FLOAT_EQ(shaft->trava->position().y, 99.0f);
    EXPECT_EQ(shaft->complexUp->position(), glm::vec3(0.0f, 99.5f, 0.0f));

    auto* lights = shaft->smouthLightControl->getBehaviour<ClassLightControlManager>();
    ASSERT_NE(lights, nullptr);
    ASSERT_TRUE(lights->isWorking);
    EXPECT_EQ(lights->lightLamp.get(), lamp);
    px::Light* day = lights->lightDay.get();
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(day->object()->activeInHierarchy());
    EXPECT_EQ(day->intensity, 0.0f);
    EXPECT_EQ(lamp->intensity, 4.0f);
    // No column: the day is full 5 above the origin.
    rig->setPosition({-12, 5, 0});
    // One frame is enough for the new camera height to count: the day is at full strength and the
    // lamp is out.
    world.frame(px::World::kFixedStep);
    EXPECT_NEAR(day->intensity, 1.1f, 1e-5f);
    EXPECT_NEAR(lamp->intensity, 0.0f, 1e-5f);
}

// The places of the game keep their floors a step above zero apart.
TEST_F(Places, EveryPlaceTemplatePassesTheCheck) {
    px::AssetLibrary library(world);
    const std::filesystem::path root = std::filesystem::path(PX_ASSET_DIR) / "templates/places";
    // Walks the folder itself, so a new template is checked without being added here. Subfolders
    // are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string name = "templates/places/" + entry.path().stem().string();
        std::vector<std::string> problems;
        ClassScenarioChecker::checkPlaces(*library.buildTemplate(name),
                                          [&](const std::string& where, const std::string& what) {
                                              problems.push_back(where + ": " + what);
                                          });
        // The streamed part runs only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << name << ": " << problems.front();
    }
}
