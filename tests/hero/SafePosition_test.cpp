// Which releases count as a safe place to continue from after a death.
#include "HeroRig.h"
#include "hero/ClassHeroControlManager.h"
#include "track/ClassActionHitLazer.h"
#include "track/ClassActionHitPila.h"
#include "track/ClassActionHitRed.h"
#include "track/ClassActionHitSteklo.h"

struct SafeCase {
    const char* name;
    const px::TypeInfo* (*action)();
    bool isMovingPipe;
    bool isInSaw;
    bool saved;
};

class SafePosition : public HeroRig, public ::testing::WithParamInterface<SafeCase> {};

TEST_P(SafePosition, OnlyASteadyConcreteLikeReleaseIsSafe) {
    const SafeCase c = GetParam();
    auto* manager =
        world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
    ClassTruba* pipe = spawnPipe("concrete", 10.0f);
    pipe->isMoveMode = c.isMovingPipe;
    spawnHero(10.0f);
    manager->hero = hero;
    manager->safeLevelPosition = {0.0f, -5.0f, 0.0f};
    auto* action = static_cast<ClassActionHitBeton*>(hero->object()->addBehaviour(c.action()));
    action->hitObject = pipe;
    hero->actionHitPila->isInPila = c.isInSaw;
    hero->object()->setPosition({1.0f, 12.0f, 0.0f});

    action->saveSafePosition();
    glm::vec3 expected = c.saved ? glm::vec3(1.0f, 12.0f, 0.0f) : glm::vec3(0.0f, -5.0f, 0.0f);
    EXPECT_EQ(manager->safeLevelPosition, expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Releases, SafePosition,
    ::testing::Values(
        SafeCase{"concrete", &ClassActionHitBeton::staticType, false, false, true},
        SafeCase{"laser", &ClassActionHitLazer::staticType, false, false, false},
        SafeCase{"glass", &ClassActionHitSteklo::staticType, false, false, false},
        SafeCase{"red", &ClassActionHitRed::staticType, false, false, false},
        SafeCase{"moving concrete", &ClassActionHitBeton::staticType, true, false, false},
        SafeCase{"caught in a saw", &ClassActionHitBeton::staticType, false, true, false}),
    [](const ::testing::TestParamInfo<SafeCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });
