// The level skins: the skin of each range of levels, the weak devices' look, bonus levels, and
// the blend's timed steps from the present mood to the level's; the main light's two strengths;
// the day light that comes over the last stretch of an open-air climb.
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <set>

#include "camera/ClassCamera.h"
#include "camera/ClassControllerLevelsSkin.h"
#include "camera/ClassCubCollection.h"
#include "camera/ClassCubFonController.h"
#include "camera/ClassLightControlManager.h"
#include "camera/ClassLightController.h"
#include "core/ClassDeviceRating.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace {
// The shared fields are equal in each skin. Only the name, the far fog distance and the light
// differ, so a test can tell skins apart by name and work out a blend from two numbers.
StructLevelsSkin skinNamed(const std::string& name, float fogEnd, float light) {
    StructLevelsSkin s;
    s.name = name;
    s.isFog = true;
    s.fogDist = {10.0f, fogEnd};
    s.fogColor = {0.1f, 0.2f, 0.3f, 1.0f};
    s.fogMode = px::FogMode::Exponential;
    s.fogDensity = 0.03f;
    s.environmentColor = {0.3f, 0.3f, 0.4f, 1.0f};
    s.backgroundColor = {0.05f, 0.1f, 0.2f, 1.0f};
    s.lightIntensity = light;
    return s;
}
}  // namespace

class LevelsSkin : public ::testing::Test {
protected:
    void SetUp() override {
        px::Log::setMuted(true);
        // The rating is static and outlives a test, so it is set here and put back in TearDown; a
        // case that leaves it at LOW would otherwise change the look of later tests.
        ClassDeviceRating::Rating = ClassDeviceRating::STANDART;
        settings = world.createObject("Environment")->addBehaviour<px::RenderSettings>();
        // These starting values are the left ends of the blends worked out below: fog 0 to 300, a
        // black background and a light of 0.5.
        settings->fogStart = 0.0f;
        settings->fogEnd = 300.0f;
        px::Object* cam = world.createObject("Camera");
        cam->setTag("MainCamera");
        camera = cam->addBehaviour<px::Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
        px::Object* moon = world.createObject("Moon");
        light = moon->addBehaviour<px::Light>();
        light->intensity = 0.5f;
        lights = moon->addBehaviour<ClassLightController>();
        px::Object* table = world.createObject("Skins");
        skins = table->addBehaviour<ClassControllerLevelsSkin>();
        skins->black = skinNamed("black", 100, 0.8f);
        skins->wite = skinNamed("wite", 110, 1.1f);
        skins->green = skinNamed("green", 120, 0.9f);
        skins->yelow = skinNamed("yelow", 130, 1.0f);
        skins->blue = skinNamed("blue", 140, 0.7f);
        skins->red = skinNamed("red", 150, 1.2f);
        skins->purple = skinNamed("purple", 160, 0.6f);
        skins->realBlack = skinNamed("realBlack", 170, 0.4f);
        // A child's name gives the first level of its range and the skin. Two entries are
        // deliberately odd: "abc yelow" has no readable number and must not take level 0 from
        // black, and "051 nothing" names no known skin. Both a space and an underscore may follow
        // the number.
        for (const char* range : {"abc yelow", "000 black", "011_wite", "021 green", "031 blue",
                                  "041 purple", "051 nothing", "061 realBlack"})
            world.createObject(range, table);
        // The children have to exist before this frame, which lets the behaviours start before a
        // test asks for a skin.
        world.frame(kStep);
    }
    void TearDown() override {
        ClassDeviceRating::Rating = ClassDeviceRating::STANDART;
        px::Log::setMuted(false);
    }
    // Runs the blend to its end; returns every distinct far fog distance it set on the way.
    std::vector<float> blendToTheEnd() {
        // The value is read before each frame, so the first entry is where the fog stood at the
        // call. Only neighbours are compared, which is enough for a blend that moves one way. The
        // cap of 1000 frames, far above the 150 of a full blend, keeps one that never ends from
        // hanging the test.
        std::vector<float> seen;
        for (int frame = 0; frame < 1000 && skins->isBlending(); ++frame) {
            if (seen.empty() || seen.back() != settings->fogEnd)
                seen.push_back(settings->fogEnd);
            world.frame(kStep);
        }
        return seen;
    }

    // The step fixes the expected counts: a blend of 3 seconds takes 3.0 / 0.02 = 150 steps, a
    // bonus blend of 1.5 seconds takes 75.
    static constexpr float kStep = 0.02f;
    px::World world;
    px::RenderSettings* settings = nullptr;
    px::Camera* camera = nullptr;
    px::Light* light = nullptr;
    ClassLightController* lights = nullptr;
    ClassControllerLevelsSkin* skins = nullptr;
};

TEST_F(LevelsSkin, EachRangeOfLevelsHasItsSkin) {
    // The range with the highest first level not above the wanted one wins: 10 still belongs to
    // 000, 11 opens 011, and 100 stays in 061 because no later range exists. Level 55 falls in the
    // range that names no known skin and gets red.
    const struct {
        int level;
        const char* rating;
        const char* skin;
    } cases[] = {
        {0, "STANDART", "black"},       {5, "STANDART", "black"},
        {10, "STANDART", "black"},      {11, "STANDART", "wite"},
        {25, "STANDART", "green"},      {31, "MEDIUM", "blue"},
        {40, "STANDART", "blue"},       {41, "STANDART", "purple"},
        {5, "LOW", "purple"},  // weak devices play the first ten levels in the look of 41
        {9, "LOW", "purple"},           {10, "LOW", "black"},
        {55, "STANDART", "red"},        {61, "STANDART", "realBlack"},
        {100, "STANDART", "realBlack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.rating);
        ClassDeviceRating::Rating = c.rating;
        // No frame runs between the cases: the target is chosen inside the call, and a new call
        // replaces a blend that has barely begun.
        skins->createSkin(c.level, "house1_level01_000");
        EXPECT_EQ(skins->targetSkin().name, c.skin);
        EXPECT_EQ(skins->duration, 3.0f);
        // The number kept is the one asked for, even when the skin was looked up for another
        // level: 5 on a LOW device shows purple but stays 5.
        EXPECT_EQ(skins->numLevel, c.level);
    }
}

TEST_F(LevelsSkin, ABonusLevelIsAlwaysRedAndQuicker) {
    // By its number, level 3 would be black, so the red can come only from the level's name.
    skins->createSkin(3, "house1_level04_БОНУС_000");
    EXPECT_EQ(skins->targetSkin().name, "red");
    EXPECT_EQ(skins->duration, 1.5f);
    EXPECT_EQ(blendToTheEnd().size(), 75u);
}

// The wall of cubes goes once the mood of the hundredth level (number 99, the last) is in, and
// stays for any other.
TEST_F(LevelsSkin, TheWallOfCubesGoesOnTheHundredthLevel) {
    px::Object* wall = world.createObject("BackgroundCubes");
    auto* cubes = wall->addBehaviour<ClassCubFonController>();
    px::Object* section = world.createObject("Section", wall);
    // The section is entered by hand, so the count is above zero until the wall goes.
    cubes->arrCubes.push_back(section->addBehaviour<ClassCubCollection>());
    world.frame(kStep);
    // Level 98 has to come first, since 99 takes the sections away for good. Both levels fall in
    // the 061 range and get the same skin, so the number decides and not the look.
    for (const auto& [level, isGone] : {std::pair{98, false}, std::pair{99, true}}) {
        SCOPED_TRACE(level);
        skins->createSkin(level, "house10_level100_LAST_000");
        // The wall is looked at only after the blend has ended, because its removal waits for
        // that.
        blendToTheEnd();
        EXPECT_EQ(cubes->sectionCount() == 0, isGone);
    }
}

TEST_F(LevelsSkin, TheRangeNumbersAreTheFirstThreeCharacters) {
    EXPECT_EQ(ClassControllerLevelsSkin::firstLevelOfRange("041 purple"), 41);
    EXPECT_EQ(ClassControllerLevelsSkin::firstLevelOfRange("100_red"), 100);
    // A character that is not a digit, or a name shorter than three characters, makes the whole
    // number 0; the digits that could be read are not used.
    EXPECT_EQ(ClassControllerLevelsSkin::firstLevelOfRange("4a1 red"), 0);
    EXPECT_EQ(ClassControllerLevelsSkin::firstLevelOfRange("7"), 0);
    // A level below zero is not moved to the weak devices' look, though it is below ten.
    EXPECT_EQ(ClassControllerLevelsSkin::lookUpLevel(-1, ClassDeviceRating::LOW), -1);
}

TEST_F(LevelsSkin, TheBlendGoesInEvenStepsAndStopsOneShortOfTheSkin) {
    skins->createSkin(12, "house2_level02_000");  // wite: fog to 110, light to 1.1
    const std::vector<float> fogEnds = blendToTheEnd();
    // Entry i is the fog at share i / 150. Entry 0 is the untouched 300, entry 75 is 205, and each
    // step takes off 190 / 150, about 1.27.
    ASSERT_EQ(fogEnds.size(), 150u);
    for (size_t i = 0; i < fogEnds.size(); ++i)
        EXPECT_NEAR(fogEnds[i], glm::mix(300.0f, 110.0f, float(i) / 150.0f), 1e-3f) << i;
    // Fog mode, switch and density are set at once; the rest ends within one step of the skin.
    EXPECT_TRUE(settings->fog);
    EXPECT_EQ(settings->fogMode, px::FogMode::Exponential);
    EXPECT_EQ(settings->fogDensity, 0.03f);
    // The last share is 149 / 150, not 1, so the far fog rests near 111.27 and never reaches 110.
    // A check for the exact skin values would fail here.
    const float last = 149.0f / 150.0f;
    EXPECT_NEAR(settings->fogStart, glm::mix(0.0f, 10.0f, last), 1e-4f);
    EXPECT_NEAR(camera->backgroundColor.b, glm::mix(0.0f, 0.2f, last), 1e-4f);
    EXPECT_NEAR(settings->ambientColor.b, glm::mix(0.2f, 0.4f, last), 1e-4f);
    // The light is drawn from where it stands at each step.
    float expected = 0.5f;
    // The share grows while the start moves along too, so the steps compound: 0.5, then 0.504,
    // then about 0.512. The light therefore nears 1.1 much sooner than the fog nears its end, and
    // a single mix from 0.5 would give the wrong number.
    for (int i = 0; i < 150; ++i)
        expected = glm::mix(expected, 1.1f, float(i) / 150.0f);
    EXPECT_NEAR(light->intensity, expected, 1e-4f);
}

TEST_F(LevelsSkin, ANewSkinTakesOverFromWhereTheSceneStands) {
    skins->createSkin(1, "house1_level01_000");
    for (int i = 0; i < 40; ++i)
        world.frame(kStep);
    // About a quarter of the way from 300 to 100, near 247. The two checks below only make sure
    // that the blend is really between its ends when the second skin arrives.
    const float halfway = settings->fogEnd;
    ASSERT_LT(halfway, 300.0f);
    ASSERT_GT(halfway, 100.0f);
    skins->createSkin(41, "house5_level01_000");  // purple: fog to 160
    const std::vector<float> fogEnds = blendToTheEnd();
    ASSERT_FALSE(fogEnds.empty());
    // A blend that started again from 300, or jumped to the first skin's 100, would show up in
    // this first value.
    EXPECT_NEAR(fogEnds.front(), halfway, 1e-3f);
    EXPECT_NEAR(settings->fogEnd, glm::mix(halfway, 160.0f, 149.0f / 150.0f), 1e-3f);
}

TEST_F(LevelsSkin, TheMainLightHasANightAndADay) {
    EXPECT_EQ(ClassLightController::LightController, lights);
    // Both calls set fixed strengths at once, without a frame, and ignore the 0.5 the light had
    // before.
    lights->setDay();
    EXPECT_EQ(light->intensity, 1.2f);
    lights->setNight();
    EXPECT_EQ(light->intensity, 0.9f);
}

TEST(DayLight, TheDayComesOverTheLastStretchOfTheClimb) {
    // The share is the height's place in the range, held between 0 and 1: 100 of 250 gives 0.4,
    // while -300 and 400 give the two ends.
    const struct {
        float h, share;
    } cases[] = {{-300, 0}, {0, 0}, {100, 0.4f}, {225, 0.9f}, {250, 1}, {400, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        EXPECT_NEAR(ClassLightControlManager::dayShare(c.h, 0, 250), c.share, 1e-6f);
    }
    // With both ends at 5 there is no length to divide by; the share becomes a plain switch, 0
    // below the height and 1 from it on.
    EXPECT_EQ(ClassLightControlManager::dayShare(3, 5, 5), 0.0f);  // an empty range
    EXPECT_EQ(ClassLightControlManager::dayShare(5, 5, 5), 1.0f);
}

TEST(DayLight, TheLampGivesWayToTheDayAsTheCameraClimbs) {
    px::Log::setMuted(true);
    px::World world;
    px::Object* rig = world.createObject("Cam");
    rig->addBehaviour<px::Camera>();
    auto* cam = rig->addBehaviour<ClassCamera>();
    ASSERT_EQ(ClassCamera::Camera, cam);
    auto* day = world.createObject("Day")->addBehaviour<px::Light>();
    // The strengths the lights have before activation count as full. The day is scaled by the
    // share and the lamp by what is left of it.
    day->intensity = 1.5f;
    auto* lamp = world.createObject("Lamp")->addBehaviour<px::Light>();
    lamp->intensity = 2.0f;
    auto* manager = world.createObject("Lights")->addBehaviour<ClassLightControlManager>();
    manager->lightDay = day;
    manager->lightLamp = lamp;
    world.frame(0.02f);
    rig->setPosition({0, -300, 0});  // no track: its top is at 5
    manager->activate();
    for (int i = 0; i < 3; ++i)
        world.frame(0.02f);
    ASSERT_TRUE(manager->isWorking);
    EXPECT_EQ(day->intensity, 0.0f);
    EXPECT_EQ(lamp->intensity, 2.0f);
    // At the top the share is 1, so the day has its whole 1.5 and the lamp nothing.
    rig->setPosition({0, 5, 0});
    world.frame(0.02f);
    world.frame(0.02f);
    EXPECT_NEAR(day->intensity, 1.5f, 1e-5f);
    EXPECT_NEAR(lamp->intensity, 0.0f, 1e-5f);
    manager->levelWin();
    // Back at the bottom a running routine would bring the day down to 0 again, so an unchanged
    // 1.5 shows that levelWin stopped it.
    rig->setPosition({0, -300, 0});
    world.frame(0.02f);
    EXPECT_NEAR(day->intensity, 1.5f, 1e-5f);  // the routine has ended
    px::Log::setMuted(false);
}
