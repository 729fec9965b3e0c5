// The tenth level of the first house, built from its template: the roof lever stands on the top
// of the tower, and the hero thrown up from the last pipe wins the house there.
#include <gtest/gtest.h>

#include "camera/ClassCamera.h"
#include "core/ClassEventsName.h"
#include "core/ClassSensorTouch.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassRychag.h"

namespace {
uint64_t posts(const std::string& name) {
    const auto& counts = NotificationCenter::GetI()->postCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}
}  // namespace

TEST(TenthLevel, TheHeroThrownFromTheLastPipeEndsTheHouseAtTheRoofLever) {
    px::AudioEngine::get().restart(px::AudioOutput::None);
    NotificationCenter::GetI()->clearCallbacks();
    px::Log::setMuted(true);
    px::AppConfig::current().seed = 7;
    px::World world;
    // The camera looks at the top, so the look-ahead shows the last pipes.
    px::Object* camera = world.createObject("Main Camera");
    camera->setPosition({5.0f, 160.0f, 11.0f});
    camera->addBehaviour<ClassCamera>();
    px::Object* track = world.cloneTemplate("templates/levels/house1/level10");
    auto* creator = track->getBehaviour<ClassCreatorTrubsRnd>();
    creator->init();
    creator->activate(false);
    px::Object* last = creator->getLastTruba();
    ASSERT_NE(last, nullptr);
    const float top = last->position().y + last->localScale().y / 2.0f;
    px::Object* lever = track->findChild("RoofLever");
    ASSERT_NE(lever, nullptr);
    ASSERT_NE(lever->getBehaviour<ClassRychag>(), nullptr);
    EXPECT_NEAR(lever->position().y, top, 1e-3f);

    auto* manager =
        world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
    px::Object* heroObject = world.cloneTemplate("templates/hero");
    // Placed as the level flow places him on a track: beside the pipe at +Z, facing it.
    heroObject->setPosition({0.0f, top - 1.0f, 1.0f});
    heroObject->setEulerAngles({0.0f, -90.0f, 0.0f});
    auto* hero = heroObject->getBehaviour<ClassHeroGameAnimations>();
    manager->hero = hero;
    world.frame(0.02f);
    ASSERT_TRUE(last->activeInHierarchy());

    const uint64_t winsBefore = posts(ClassEventsName::HOUSE_WIN);
    NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_DOWN);
    for (int i = 0; i < 20; ++i)
        world.frame(0.02f);
    ASSERT_TRUE(hero->tapController->isHandsClose);  // holding the last pipe
    NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_UP);
    for (int i = 0; i < 100 && !hero->isStopTestCollision; ++i)
        world.frame(0.02f);
    ASSERT_TRUE(hero->isStopTestCollision);  // he ran into the lever
    // Right under the handle's paddle, not at the edge of the lever's box.
    glm::vec3 under = lever->inverseTransformPoint(heroObject->position());
    EXPECT_NEAR(under.x, 0.95f, 0.3f);
    EXPECT_NEAR(under.z, 0.0f, 0.3f);
    for (int i = 0; i < 400; ++i)
        world.frame(0.02f);
    EXPECT_EQ(posts(ClassEventsName::HOUSE_WIN), winsBefore + 1);
    px::Log::setMuted(false);
    NotificationCenter::GetI()->clearCallbacks();
}
